// For passes that need nothing but depth.

void main() {}

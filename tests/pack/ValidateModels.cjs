// Usage: node ValidateModels.cjs PACK_FOLDER
// Fails when the Khronos validator finds an error in any model of the pack or in a picture that one refers to.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const ErrorSeverity = 0;

function modelsIn(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) return modelsIn(file);
        return file.endsWith('.glb') ? [file] : [];
    });
}

async function errorsOf(file) {
    const read = async (uri) => new Uint8Array(fs.readFileSync(path.resolve(path.dirname(file), uri)));
    const report = await validator.validateBytes(await read(file), {externalResourceFunction: read});
    return report.issues.messages.filter((message) => message.severity === ErrorSeverity);
}

async function main(folder) {
    const models = modelsIn(path.resolve(folder));
    let failed = models.length === 0;
    for (const file of models) {
        for (const error of await errorsOf(file)) {
            console.error(`${file}: ${error.pointer}: ${error.message}`);
            failed = true;
        }
    }
    console.log(`Checked ${models.length} models.`);
    process.exitCode = failed ? 1 : 0;
}

main(process.argv[2]);

/*
 * Dresses the cast. Each figure is a function that starts a `Body` from its basic clothes, tops it
 * with the sum of a head, hair and headwear, and then adds garments and printed marks; small
 * helpers supply the marks that several figures share. The `Cast` table pairs these functions with
 * ids and titles, and a body is built only when someone calls the function through the table.
 * Marks use layers to settle what covers what, so a detail needs a higher layer than the patch
 * beneath it.
 */
#include "people/Roles.h"

#include "core/Math.h"
#include "people/Heads.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr Paint FairSkin{0xEDBC92};
constexpr Paint TanSkin{0xD9A172};
constexpr Paint BrownSkin{0xBC8257};
constexpr Paint BlackHair{0x2B2423};
constexpr Paint KitchenGreen{0x317C69};
constexpr Paint Khaki{0xC2A572};
constexpr Paint PoliceTan{0xA8977E};
constexpr Paint Olive{0x667444};
constexpr Paint Denim{0x456490};

Marks Buttons(float x, const Paint& paint, int layer = 1) {
    Marks buttons;
    for (const float y : {1.07f, 1.2f, 1.29f}) buttons.push_back({Oval({x, y}, Vec2(.012f), 4), paint, layer});
    return buttons;
}

/// The placket and flapped breast pockets of a uniform shirt.
Marks UniformFront(const Paint& shirt) {
    // One pocket on the +x side, with its darker flap in layer 2. Only the pocket is paired; the
    // placket runs along x = 0 and needs no mirror image.
    const Marks pocket{{Oblong({.07f, 1.225f}, {.07f, .08f}), shirt.Shaded(-.22f)},
                       {Oblong({.07f, 1.262f}, {.076f, .024f}), shirt.Shaded(-.5f), 2}};
    return Paired(pocket) + Stroke({{0, .99f}, {0, 1.4f}}, .012f, shirt.Shaded(-.45f));
}

Marks NameAndBadge() {
    // Deliberately not paired: the name plate goes on the wearer's right, at -x, and the badge on
    // the left, both just above the pocket flaps of `UniformFront`.
    return {{Oblong({-.07f, 1.3f}, {.07f, .02f}), Charcoal}, {Oval({.07f, 1.305f}, {.02f, .024f}, 4), Yellow}};
}

Marks Necktie(const Paint& paint) {
    return {{{{-.012f, 1.41f}, {.012f, 1.41f}, {.032f, 1.21f}, {0, 1.17f}, {-.032f, 1.21f}}, paint, 2}};
}

/// Staggered rows of diamonds in two colours.
Marks Batik(const Paint& first, const Paint& second) {
    Marks marks;
    for (int row = 0; row < 4; ++row) {
        // Even rows hold three diamonds at x = -.1, 0 and .1, odd rows two at -.05 and .05, so
        // each odd row falls into the gaps of its neighbours. The four rows climb from y = 1.04 to
        // 1.295, ten diamonds in all. An oval with four corners is what makes a diamond.
        const bool odd = row % 2 == 1;
        for (int column = 0; column < (odd ? 2 : 3); ++column) {
            const Vec2 center(.1f * column - (odd ? .05f : .1f), 1.04f + .085f * row);
            marks.push_back({Oval(center, {.03f, .042f}, 4), odd ? second : first});
        }
    }
    return marks;
}

Marks Camouflage() {
    // The patches are scattered without symmetry and leave the shirt showing between them, so they
    // suit an `Olive` shirt.
    return {{Oval({-.09f, 1.09f}, {.06f, .04f}, 5), DarkWood},
            {Oval({.08f, 1.06f}, {.055f, .035f}, 5), Khaki},
            {Oval({.1f, 1.22f}, {.05f, .045f}, 5), DarkWood},
            {Oval({-.03f, 1.21f}, {.06f, .03f}, 5), Olive.Shaded(-.8f)},
            {Oval({-.11f, 1.29f}, {.04f, .03f}, 5), Khaki}};
}

Marks Stripes(std::initializer_list<float> heights, float width, const Paint& paint) {
    Marks marks;
    // The width of .5 is more than the chest needs, so that a stripe runs right across. Printing
    // the same heights on front and back makes a band round the body.
    for (const float y : heights) marks.push_back({Oblong({0, y}, {.5f, width}), paint});
    return marks;
}

/// What shows of a shirt under an open vest or jacket.
Marks Opening(const Paint& paint) {
    // The paint has to match the shirt worn beneath. Anything that hangs over the opening, such as
    // a chain, needs layer 3.
    return {{{{-.035f, .9f}, {-.06f, 1.44f}, {.06f, 1.44f}, {.035f, .9f}}, paint, 2}};
}

/// The kitchen's leaf on a plate.
Marks Emblem(Vec2 center, float radius) {
    // The leaf is sized from the plate and always stays inside it: a radius of .042 gives a leaf
    // of about .017 by .032.
    return {{Oval(center, Vec2(radius), 8), Cream, 2}, {Oval(center, Vec2(.4f, .75f) * radius, 4), Leaf, 3}};
}

Body Schoolboy() {
    // The skin is given twice, to the body and to the head, and nothing ties the two together:
    // change both or the face will not match the hands. The same holds for every figure below.
    return Body({.skin = TanSkin, .shirt = White, .trousers = Red, .hem = Hems::Knee, .socks = White, .soles = White})
        .Topped(Head({TanSkin, Mood::Laughing}) + CroppedHair(BlackHair) + BaseballCap(Red, White, Red))
        .Collar(White)
        .Belt(Charcoal, Steel)
        .Print(Side::Front, Necktie(Red))
        .Backpack(Blue);
}

Body Schoolgirl() {
    // The third value of `Features` turns on the lashes. Figures that set `extras` name their
    // fields instead, which lets them skip the lashes.
    return Body({.skin = FairSkin, .shirt = White, .trousers = Red, .hem = Hems::Knee, .socks = White, .soles = White})
        .Topped(Head({FairSkin, Mood::Laughing, true}) + Pigtails(BlackHair, Red))
        .Collar(White)
        .Skirt(Red, .48f, Red.Shaded(-.3f))
        .Print(Side::Front, Necktie(Red))
        .Backpack(Yellow);
}

Body Schoolmaster() {
    return Body({.skin = TanSkin, .shirt = OldTile, .sleeves = Sleeves::Long, .trousers = Charcoal, .shoes = DarkWood})
        .Topped(Head({.skin = TanSkin, .extras = Spectacles(DarkWood)}) + CroppedHair(BlackHair) + Peci(BlackHair))
        .Collar(Butter)
        .Print(Side::Front, Batik(Butter, Cream))
        .Print(Side::Back, Batik(Butter, Cream));
}

Body Schoolmistress() {
    // The scarf is made of two pieces, `Headscarf` around the face and `Shawl` on the body, so
    // both need the same paint. No hair is added, since the wrap closes over the back of the head.
    return Body({.skin = FairSkin,
                 .shirt = Khaki,
                 .sleeves = Sleeves::Long,
                 .trousers = Khaki.Shaded(-.25f),
                 .girth = .94f})
        .Topped(Head({FairSkin, Mood::Smiling, true}) + Headscarf(Butter))
        .Shawl(Butter)
        .Skirt(Khaki, Hems::Hip, Khaki.Shaded(-.3f))
        .Print(Side::Front, Buttons(0, DarkWood));
}

Body Chef() {
    return Body({.skin = TanSkin, .shirt = White, .sleeves = Sleeves::Rolled, .trousers = Slate, .girth = 1.2f})
        .Topped(Head({.skin = TanSkin, .mood = Mood::Laughing, .extras = Moustache(BlackHair)}) +
                CroppedHair(BlackHair) + ChefHat())
        .Collar(Red)
        .Apron(KitchenGreen)
        .Print(Side::Front, Emblem({0, 1.22f}, .042f));
}

Body Cook() {
    // The hat is widened to go over the scarf, then lifted by .015 and set back by .012. The y
    // factor must stay 1: scaling starts from the ground, so even 1.06 would raise the hat's rim
    // by about .1.
    return Body({.skin = FairSkin, .shirt = White, .sleeves = Sleeves::Long, .trousers = Slate, .girth = .96f})
        .Topped(Head({FairSkin, Mood::Laughing, true}) + Headscarf(Mint) +
                ChefHat().Scaled({1.06f, 1, 1.08f}).At(0, .015f, -.012f))
        .Shawl(Mint)
        .Apron(KitchenGreen)
        .Print(Side::Front, Emblem({0, 1.17f}, .035f));
}

Body Farmer() {
    // The shoes have the colour of the skin, so the feet look bare on green soles. The shirt
    // stands in for an open jacket, with `Opening` painting the cream cloth beneath it.
    return Body({.skin = BrownSkin,
                 .shirt = Blue,
                 .sleeves = Sleeves::Rolled,
                 .trousers = DarkWood,
                 .hem = Hems::Calf,
                 .shoes = BrownSkin,
                 .soles = Green})
        .Topped(Head({BrownSkin, Mood::Laughing}) + CroppedHair(BlackHair) + Caping())
        .Collar(Blue.Shaded(.3f))
        .Print(Side::Front, Opening(Cream));
}

Body Villager() {
    return Body({.skin = TanSkin,
                 .shirt = Teal,
                 .sleeves = Sleeves::Long,
                 .trousers = OldTile,
                 .shoes = Teak,
                 .girth = .96f})
        .Topped(Head({TanSkin, Mood::Smiling, true}) + Headscarf(Rose))
        .Shawl(Rose)
        .Skirt(Teal, .64f, Butter)
        .Print(Side::Front, Buttons(0, Butter));
}

Body CooperativeClerk() {
    // `Opening` is white like the shirt, so the red vest seems to hang open over it. The name
    // plate and the back stripe are white marks on the vest.
    return Body({.skin = FairSkin, .shirt = White, .trousers = Charcoal})
        .Topped(Head({FairSkin, Mood::Laughing}) + ShortHair(BlackHair))
        .Collar(White)
        .Vest(Red)
        .Print(Side::Front, Opening(White) + Marks{{Oblong({.095f, 1.27f}, {.06f, .035f}), White}})
        .Print(Side::Back, Stripes({1.25f}, .06f, White));
}

Body Policeman() {
    // `UniformFront` derives the shades of pockets and placket from the paint it is given, so that
    // has to be the shirt's own.
    return Body({.skin = TanSkin, .shirt = PoliceTan, .trousers = DarkWood, .girth = 1.1f})
        .Topped(Head({.skin = TanSkin, .extras = Moustache(BlackHair)}) + CroppedHair(BlackHair) +
                PeakedCap(DarkWood, Yellow.Shaded(-.3f)))
        .Collar(PoliceTan.Shaded(-.3f))
        .Epaulettes(DarkWood)
        .Belt(Charcoal, Yellow)
        .Print(Side::Front, UniformFront(PoliceTan) + NameAndBadge());
}

Body Soldier() {
    return Body({.skin = BrownSkin,
                 .shirt = Olive,
                 .sleeves = Sleeves::Rolled,
                 .trousers = Olive,
                 .hem = Hems::Boot,
                 .socks = Charcoal,
                 .girth = 1.05f})
        .Topped(Head({BrownSkin}) + CroppedHair(BlackHair) + Beret(DeepLeaf.Shaded(-.4f)))
        .Collar(Olive.Shaded(-.4f))
        .Epaulettes(Olive.Shaded(-.7f))
        .Belt(Charcoal, Steel)
        .Print(Side::Front, Camouflage())
        .Print(Side::Back, Camouflage());
}

Body Guard() {
    return Body({.skin = TanSkin,
                 .shirt = White,
                 .trousers = Navy,
                 .hem = Hems::Boot,
                 .socks = Charcoal,
                 .girth = 1.08f})
        .Topped(Head({TanSkin}) + CroppedHair(BlackHair) + PeakedCap(Navy, Charcoal))
        .Collar(Navy)
        .Epaulettes(Navy)
        .Belt(Charcoal, Yellow)
        .Print(Side::Front, UniformFront(White) + NameAndBadge());
}

Body Packer() {
    return Body({.skin = FairSkin, .shirt = Sky, .trousers = Navy, .shoes = White})
        .Topped(Head({FairSkin}) + CroppedHair(BlackHair) + BaseballCap(White, White, KitchenGreen))
        .Collar(Sky.Shaded(.4f))
        .Apron(Butter);
}

Body Courier() {
    // Shared by front and back, so that the reflector lies at one height all round. On the front
    // the zip is in layer 2 and crosses over it; the emblem starts at x = .038, clear of the zip.
    const Marks reflector = Stripes({1.1f}, .04f, White);
    return Body({.skin = TanSkin,
                 .shirt = Orange,
                 .sleeves = Sleeves::Long,
                 .trousers = Denim,
                 .shoes = Red,
                 .soles = White})
        .Topped(Head({TanSkin, Mood::Laughing}) + CroppedHair(BlackHair) +
                BaseballCap(KitchenGreen, KitchenGreen, Orange))
        .Collar(KitchenGreen)
        .Print(Side::Front,
               reflector + Stroke({{0, .95f}, {0, 1.42f}}, .016f, KitchenGreen, 2) + Emblem({.07f, 1.27f}, .032f))
        .Print(Side::Back, reflector + Emblem({0, 1.25f}, .07f));
}

Body Thief() {
    // Rows .08 apart and .036 wide leave .044 of the dark shirt between them.
    const Marks stripes = Stripes({1.05f, 1.13f, 1.21f, 1.29f}, .036f, Concrete);
    return Body({.skin = TanSkin,
                 .shirt = Charcoal,
                 .sleeves = Sleeves::Long,
                 .trousers = Slate.Shaded(-.5f),
                 .girth = .92f})
        .Topped(Head({TanSkin, Mood::Stern}) + CroppedHair(BlackHair) + Beanie(Charcoal) + FaceMask(Navy))
        .Print(Side::Front, stripes)
        .Print(Side::Back, stripes);
}

Body Extortionist() {
    // Layer 3 keeps the chain above the red `Opening`, which is in layer 2.
    const Marks chain =
        Stroke({{-.055f, 1.42f}, {-.035f, 1.32f}, {0, 1.29f}, {.035f, 1.32f}, {.055f, 1.42f}}, .014f, Yellow, 3);
    // The headband leaves the crown bare, so this figure needs `ShortHair`, which is closed on
    // top, and not `CroppedHair`.
    return Body({.skin = BrownSkin,
                 .shirt = Red,
                 .sleeves = Sleeves::None,
                 .trousers = Denim,
                 .shoes = DarkWood,
                 .girth = 1.3f})
        .Topped(Head({.skin = BrownSkin, .mood = Mood::Stern, .extras = Sunglasses() + Moustache(BlackHair)}) +
                ShortHair(BlackHair) + Headband(Red))
        .Vest(Charcoal)
        .Print(Side::Front, Opening(Red) + chain);
}

Body Owner() {
    return Body({.skin = TanSkin,
                 .shirt = KitchenGreen,
                 .sleeves = Sleeves::Rolled,
                 .trousers = Khaki,
                 .shoes = Teak,
                 .soles = White})
        .Topped(Head({TanSkin, Mood::Laughing}) + ShortHair(BlackHair))
        .Collar(Cream)
        .Belt(DarkWood, Steel)
        .Print(Side::Front, Buttons(0, Cream) + Emblem({.075f, 1.27f}, .032f))
        .Print(Side::Back, Emblem({0, 1.24f}, .065f));
}

// The order here is the order of the character catalogue, and the id also names the model. Only
// the two pupils are marked as children, which makes `WriteCharacters` shrink the body and enlarge
// the head in proportion.
constexpr Role Cast[] = {
    {"student_m", "Siswa", Schoolboy, true},
    {"student_f", "Siswi", Schoolgirl, true},
    {"teacher_m", "Pak Guru", Schoolmaster},
    {"teacher_f", "Bu Guru", Schoolmistress},
    {"cook_m", "Juru masak pria", Chef},
    {"cook_f", "Juru masak wanita", Cook},
    {"citizen_m", "Warga pria", Farmer},
    {"citizen_f", "Warga wanita", Villager},
    {"kopdes", "Petugas Kopdes", CooperativeClerk},
    {"police_m", "Polisi", Policeman},
    {"military", "Tentara", Soldier},
    {"security", "Satpam", Guard},
    {"packer", "Petugas kemas", Packer},
    {"courier", "Kurir", Courier},
    {"thief", "Pencuri", Thief},
    {"extortionist", "Preman", Extortionist},
    {"owner_m", "Pengelola", Owner},
};

}  // namespace

std::span<const Role> Roles() {
    // The span points into a constant table that lives as long as the program, so callers may keep
    // it.
    return Cast;
}

// Not part of `Cast`, so it gets no catalogue row and no clips; `WriteResidents` writes it on its
// own as the menu's dancer.
Body Dancer() {
    return Body({.skin = TanSkin,
                 .shirt = White,
                 .sleeves = Sleeves::Rolled,
                 .trousers = Denim,
                 .shoes = Red,
                 .soles = White})
        .Topped(Head({TanSkin, Mood::Laughing}) + CroppedHair(BlackHair) + ChefHat())
        .Collar(Red)
        .Apron(KitchenGreen)
        .Print(Side::Front, Emblem({0, 1.22f}, .045f));
}

}  // namespace lumora::assetgen

#include "core/Files.h"
#include "core/Log.h"
#include "online/ClientRig.h"
#include "online/MultiplayerEndpointPolicy.h"

namespace lumora::test {
namespace {

namespace Policy = MultiplayerEndpointPolicy;
using testing::HasSubstr;
using testing::Not;

constexpr auto SessionFile = "lumo-online-session-v1.json";
constexpr auto Production = "https://rulo.example";

TEST(EndpointPolicy, PlainHttpIsForPrivateHostsInDevelopmentBuildsOnly) {
    struct Case {
        const char* address;
        bool inRelease, inDevelopment;
    };
    // The rows sit on both sides of each border: 172.16 to 172.31 is private, so 172.15 and 172.32
    // are refused over plain HTTP. A host name that merely begins like a private address is not
    // one, and user names, queries and fragments are refused even over HTTPS.
    for (const Case& row : std::initializer_list<Case>{
             {" HTTPS://rulo.example:8443/v1// ", true, true},
             {"https://10.0.0.1", true, true},
             {"http://localhost:8787", false, true},
             {"http://127.8.0.1", false, true},
             {"http://[::1]", false, true},
             {"http://172.16.0.1", false, true},
             {"http://172.31.0.1", false, true},
             {"http://192.168.1.4", false, true},
             {"http://172.15.0.1", false, false},
             {"http://172.32.0.1", false, false},
             {"http://192.169.1.4", false, false},
             {"http://10.0.0.1.rulo.example", false, false},
             {"http://[fd00::1]", false, false},
             {"https://user@rulo.example", false, false},
             {"https://rulo.example?a=1", false, false},
             {"https://rulo.example#a", false, false},
             {"ftp://localhost", false, false},
             {"rulo.example", false, false},
             {"", false, false},
         }) {
        EXPECT_EQ(Policy::IsValid(row.address, false), row.inRelease) << row.address;
        EXPECT_EQ(Policy::IsValid(row.address, true), row.inDevelopment) << row.address;
    }
}

TEST(EndpointPolicy, OnlyAProductionAddressDisplacesAPackagedOne) {
    // The arguments are the packaged address, the entered one and whether this is a development
    // build. The entered address wins here and comes back without its final slash.
    EXPECT_EQ(Policy::Resolve(Production, "https://lain.example/", false), "https://lain.example");
    EXPECT_EQ(Policy::Resolve(Production, "http://localhost", true), Production);
    EXPECT_EQ(Policy::Resolve(Production, "https://10.0.0.1", false), Production);
    EXPECT_EQ(Policy::Resolve("http://10.0.0.1", "http://localhost", true), "http://localhost");
    EXPECT_EQ(Policy::Resolve("http://10.0.0.1", "junk", true), "http://10.0.0.1");
    EXPECT_EQ(Policy::Resolve("http://10.0.0.1", "http://localhost", false), "");
}

class Account : public testing::Test, public ClientRig {
protected:
    std::string Token() { return credentials.Find(service.Address()).value_or(""); }
    // Starts a new client without logging in, so it can be signed in only through what an earlier
    // one stored. References into the earlier client's view end here.
    bool RestoresSignIn(engine::CredentialStore* store = nullptr) {
        Launch(store);
        Settle();
        return View().SignedIn;
    }
};

TEST_F(Account, RegistrationOutlastsARestartAndNoSecretReachesAFileOrTheLog) {
    std::string written;
    // Connected before the launch, so that lines logged while starting are caught as well. The
    // files' contents are added to the same text later.
    const Subscription log = Log::Written().Connect([&](Log::Level, std::string_view line) { written += line; });
    Launch();
    client->Register("tini", "kata-rahasia", "Dapur Tini", "51");
    Settle();
    EXPECT_EQ(View().Username, "tini");
    EXPECT_EQ(View().Provinces.size(), 38u);
    EXPECT_EQ(View().RankingProvinceId, "51");
    EXPECT_EQ(View().RankingRows.size(), 2u);

    ASSERT_TRUE(RestoresSignIn());
    EXPECT_EQ(View().Profile->displayName, "Dapur Tini");
    EXPECT_EQ(View().Status, "Terhubung ke server pengembangan");
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) written += ReadFile(file);
    // Shows that the text really holds what was stored, without which the two checks for absence
    // would prove nothing.
    EXPECT_THAT(written, HasSubstr(service.Address()));
    EXPECT_THAT(written, Not(HasSubstr(Token())));
    EXPECT_THAT(written, Not(HasSubstr("kata-rahasia")));

    client->Logout();
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(FileExists(data.Path() / SessionFile));
    EXPECT_FALSE(RestoresSignIn());
}

TEST_F(Account, WithoutAnAddressThePlayerIsToldAndCanEnterOne) {
    packagedEndpoint = "";
    SignIn();
    EXPECT_EQ(View().Status, "Server belum dikonfigurasi");
    EXPECT_EQ(View().Error, "Atur koneksi server terlebih dahulu.");
    client->SetEndpoint("http://rulo.example");
    EXPECT_EQ(View().Error, "Gunakan alamat HTTPS, atau alamat server lokal untuk pengujian.");

    client->SetEndpoint(" " + service.Address() + "/");
    SignIn();
    EXPECT_TRUE(RestoresSignIn());
    EXPECT_FALSE(View().HasPackagedEndpoint);

    // This is the address already in use once spaces and slash are trimmed, and entering it again
    // still ends the sign-in.
    client->SetEndpoint(service.Address());
    EXPECT_FALSE(View().SignedIn);
    EXPECT_EQ(View().Status, "Siap terhubung");
}

TEST_F(Account, ATokenIsNeverSentToAnotherAddress) {
    SignIn();
    const std::size_t before = service.Requests().size();
    packagedEndpoint += "/lain";
    EXPECT_FALSE(RestoresSignIn());
    EXPECT_EQ(service.Requests().size(), before);

    packagedEndpoint = service.Address();
    EXPECT_TRUE(RestoresSignIn());
    WriteFile(data.Path() / SessionFile, "{\"endpoint\":");
    EXPECT_FALSE(RestoresSignIn());
}

TEST_F(Account, ATokenLeftInAnOldSessionFileMovesToTheCredentialStore) {
    service.World()->Account("budi").tokens.insert("token-lama");
    // The address in the file ends in a slash and must still match the one in use. The second
    // restart below finds no token in the file, so it has to come from the credential store.
    WriteFile(data.Path() / SessionFile, R"({"endpoint":")" + service.Address() + R"(/","token":"token-lama"})");
    EXPECT_TRUE(RestoresSignIn());
    EXPECT_THAT(ReadFile(data.Path() / SessionFile), Not(HasSubstr("token-lama")));
    EXPECT_TRUE(RestoresSignIn());

    client->Logout();
    // The string is raw, so `\r\n` reaches the JSON parser as escapes and becomes a real line
    // break inside the token. Such a token is not taken over, and it is removed from the file too.
    WriteFile(data.Path() / SessionFile, R"({"endpoint":")" + service.Address() + R"(","token":"lama\r\nX-Admin: 1"})");
    EXPECT_FALSE(RestoresSignIn());
    EXPECT_EQ(Token(), "");
    EXPECT_THAT(ReadFile(data.Path() / SessionFile), Not(HasSubstr("lama")));
}

TEST_F(Account, AWrongPasswordOrAFlawedAnswerStoresNothing) {
    Launch();
    client->Login("budi", "salah");
    Settle();
    EXPECT_EQ(View().Error, "Nama akun atau kata sandi salah.");

    // The login itself is correct in each round; only the answer is flawed: no profile, a profile
    // without an id, no token, or a token with a line break. `Next` replaces the answer to one
    // request.
    for (const char* flawed : {R"({"ok":true,"token":"abc"})", R"({"ok":true,"token":"abc","profile":{}})",
                               R"({"ok":true,"profile":{"profileId":"p"}})",
                               R"({"ok":true,"token":"a\r\nX-Admin: 1","profile":{"profileId":"p"}})"}) {
        service.Next("/auth/login", ServiceAnswer{200, flawed});
        SignIn();
        EXPECT_EQ(View().Error, "Jawaban server tidak dapat dibaca.") << flawed;
        EXPECT_FALSE(View().SignedIn);
    }
    EXPECT_EQ(Token(), "");
    EXPECT_FALSE(FileExists(data.Path() / SessionFile));
}

TEST_F(Account, WithoutAKeyringTheSignInLastsForTheRun) {
    struct NoKeyring final : engine::CredentialStore {
        bool Store(const std::string&, const std::string&) override { return false; }
        std::optional<std::string> Find(const std::string&) override { return std::nullopt; }
        void Remove(const std::string&) override {}
    } none;
    Launch(&none);
    SignIn();
    EXPECT_TRUE(View().SignedIn);
    EXPECT_EQ(View().Error, "Akun masuk; sesi tidak dapat disimpan di perangkat.");
    EXPECT_FALSE(RestoresSignIn(&none));
    // `none` ends with this test body, while the client is a member of the fixture and would
    // outlive the store it was launched with.
    client.reset();
}

// CTest runs this one in a session bus and a keyring of its own, and it must never meet the developer's.
TEST_F(Account, TheSystemKeyringKeepsTheSignIn) {
    if (!std::getenv("LUMORA_SCRATCH_KEYRING")) GTEST_SKIP() << "Runs as Keyring.KeepsTheSignIn";
    engine::Keyring keyring("Lumora test");
    Launch(&keyring);
    SignIn();
    EXPECT_EQ(View().Error, "");
    EXPECT_TRUE(RestoresSignIn(&keyring));
    client->Logout();
    // Entries in a system keyring outlast the process, so signing out has to remove this one.
    EXPECT_EQ(keyring.Find(service.Address()), std::nullopt);
    client.reset();
}

}  // namespace
}  // namespace lumora::test

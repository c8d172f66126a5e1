#include "online/OnlinePages.h"

#include <gmock/gmock.h>

#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "support/game/OnlineGame.h"
#include "support/game/ScreenTest.h"

namespace lumora::test {
namespace {

using engine::InputField;
using engine::ScrollView;

/// The online pages of a development build, connected to the stand-in and signed out.
class OnlinePagesTest : public testing::Test, public OnlineGame {
protected:
    OnlinePages& Pages() const { return UI().Get<OnlinePages>(); }
    const MultiplayerUiView& View() const { return Client().View(); }
    Widget& Layer() const { return UI().Modals().Layer(); }
    std::string Page() const { return Pages().MultiplayerPageName(); }

    template <class T = Widget>
    T* Find(std::string_view name) const {
        return Layer().Find<T>(name);
    }
    std::string StatusLine() const {
        const Label* status = Find<Label>("");
        return status ? status->Text() : "";
    }
    /// Clicks into the field and types, as the keyboard would.
    void Type(std::string_view field, std::string_view text) {
        InputField* input = Find<InputField>(field);
        ASSERT_TRUE(input) << field;
        Click(input->ScreenCenter());
        Post(engine::TextEvent{std::string(text)});
        Step();
    }
    /// Signs in through the pages, from the main menu.
    void SignInByHand(const std::string& username = "budi") {
        ASSERT_TRUE(Press("RULO Online"));
        ASSERT_TRUE(Press("Multiplayer masuk"));
        Type("Nama pengguna online", username);
        Type("Kata sandi online", StandInWorld::Password);
        ASSERT_TRUE(Press("Kirim autentikasi online"));
        Settle();
    }
    /// Expects that no text is cut, and photographs the page.
    void Inspect(const std::string& name) {
        SCOPED_TRACE(name);
        Step(2);
        ExpectWholeTexts(Layer());
        Photograph("online-" + name);
    }
};

TEST_F(OnlinePagesTest, EveryPageCanBeReachedAndShowsItsTextsWhole) {
    ASSERT_TRUE(Press("RULO Online"));
    EXPECT_EQ(Page(), "Home");
    Inspect("home-signed-out");
    ASSERT_TRUE(Press("Multiplayer daftar"));
    Inspect("register");
    ASSERT_TRUE(Press("Pilih provinsi akun"));
    Inspect("profile-province-picker");
    ASSERT_TRUE(Press("Kembali pilih provinsi"));
    ASSERT_TRUE(Press("Kembali autentikasi"));
    ASSERT_TRUE(Press("Multiplayer koneksi"));
    Inspect("connection");
    ASSERT_TRUE(Press("Koneksi kembali"));

    ASSERT_TRUE(Press("Multiplayer masuk"));
    Type("Nama pengguna online", "budi");
    Type("Kata sandi online", StandInWorld::Password);
    Inspect("sign-in");
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    Settle();
    EXPECT_EQ(Page(), "Home");
    Inspect("home");

    ASSERT_TRUE(Press("Multiplayer profil"));
    Inspect("profile");
    ASSERT_TRUE(Press("Multiplayer tab Ranking"));
    Settle();
    Inspect("rankings");
    ASSERT_TRUE(Press("Ranking pilih provinsi"));
    Inspect("ranking-province-picker");
    Type("Cari nama provinsi ranking", "bali");
    Inspect("ranking-province-search");
    ASSERT_TRUE(Press("Ranking provinsi 51"));
    Settle();
    Inspect("rankings-bali");
    ASSERT_TRUE(Press("Multiplayer tab Peta provinsi"));
    Settle();
    Inspect("provinces-map");
    ASSERT_TRUE(Press("Multiplayer tab Riwayat"));
    Inspect("notifications");
    ASSERT_TRUE(Press("Multiplayer tab Akun"));
    ASSERT_TRUE(Press("Multiplayer kunjungan"));
    Inspect("visit-none");
    Visit("sari");
    ASSERT_TRUE(Game().OnlineVisiting());
    Tap(engine::Key::Escape);
    EXPECT_EQ(Page(), "Visit");
    Inspect("visit");
}

}  // namespace
}  // namespace lumora::test

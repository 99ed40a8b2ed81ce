// Addresses kept by the browser stay true on the real engine: a favorite opens the page it
// was saved on, clearing leaves no row behind, and a script shortcut never runs in a page.
#include "EngineFixture.h"
#include "FavoritesFixture.h"

#include "EngineUrlCacheBackend.h"
#include "GbkText.h"
#include "PageView.h"
#include "TestFiles.h"
#include "WebEnginePage.h"
#include "WebEnginePageView.h"
#include "frmMain.h"
#include "modHistory.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

class StoredAddressEngineTest : public EngineFixture, public FavoritesFixture {
protected:
    StoredAddressEngineTest() {
        view.resize(800, 600);
        view.show();
    }

    bool open(const QString& address, const QString& title) {
        QSignalSpy complete(&view, &PageView::DocumentComplete);
        view.Navigate(address);
        return waitFor([&] { return !complete.isEmpty() && view.LocationName() == title; });
    }

    WebEnginePageView view{EngineFixture::profile(), history.get(), &pageDialogs};
};

struct RoundTrip {
    const char* name;
    QString address;  // as the engine shows the page
    QString path;     // what the server is asked for
    QString shortcut; // what the shortcut file holds after "URL=", <port> for the port
};

TEST_F(StoredAddressEngineTest, AFavoriteOpensThePageItWasSavedOn) {
    const RoundTrip rows[] = {
        {"Ascii", "/plain?q=1", "/plain", "http://127.0.0.1:<port>/plain?q=1"},
        {"GbkChinese", "/中文", "/%E4%B8%AD%E6%96%87", "http://127.0.0.1:<port>/中文"},
        {"Koeln", "/K%C3%B6ln.html", "/K%C3%B6ln.html", "http://127.0.0.1:<port>/K%C3%B6ln.html"},
        {"Hangul", "/한국", "/%ED%95%9C%EA%B5%AD", "http://127.0.0.1:<port>/%ED%95%9C%EA%B5%AD"},
        {"Emoji", "/😀", "/%F0%9F%98%80", "http://127.0.0.1:<port>/%F0%9F%98%80"},
        {"Escaped", "/a%20b%25c", "/a%20b%25c", "http://127.0.0.1:<port>/a%20b%25c"},
    };
    const QString port = QString::number(server.url("/").port());
    for (const RoundTrip& row : rows) {
        SCOPED_TRACE(row.name);
        const QString title = QString::fromLatin1(row.name);
        server.page(row.path, "<title>" + title.toUtf8() + "</title>");
        const QString file = favoritesPath() + "/" + title + ".url";
        FavoritesFixture::dialogs.addAnswer = FavoriteDialogs::Added{file, title};
        QString name = title;
        ASSERT_FALSE(
            favorites.AddFavorite(name, server.url(row.address).toString(), nullptr).isEmpty());
        const QString expected = QString(row.shortcut).replace("<port>", port);
        EXPECT_EQ(readFileBytes(file), "[InternetShortcut]\r\nURL=" + toGbk(expected) + "\r\n");
        const QString back = favorites.ReadIniValue("InternetShortcut", "URL", QString(), file);
        EXPECT_EQ(back, expected);
        EXPECT_TRUE(open(back, title));
        EXPECT_EQ(server.hits(row.path), 1);
    }
    // A password never reaches the file.
    QString name = QStringLiteral("Secret");
    FavoritesFixture::dialogs.addAnswer =
        FavoriteDialogs::Added{favoritesPath() + "/Secret.url", name};
    favorites.AddFavorite(name, "http://user:secret@127.0.0.1:" + port + "/plain", nullptr);
    EXPECT_FALSE(readFileBytes(favoritesPath() + "/Secret.url").contains("secret"));
}

TEST_F(StoredAddressEngineTest, ClearingLeavesNoRowWhateverTheAddressHolds) {
    server.page("/K%C3%B6ln", "<title>Koeln</title>");
    ASSERT_TRUE(open(server.url("/Köln").toString(), "Koeln"));
    // Rows an older Tarnvale wrote: decoded, with a password.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
        db.setDatabaseName(EngineFixture::folder.path() + "/history.sqlite");
        ASSERT_TRUE(db.open());
        QSqlQuery insert(db);
        ASSERT_TRUE(insert.exec("INSERT INTO history(url, title, last_visit) VALUES"
                                " ('http://old.example/Köln', '', 1),"
                                " ('http://u:pw@old.example/한국', '', 2)"));
    }
    QSqlDatabase::removeDatabase("older");
    ASSERT_EQ(history->entries().size(), 3);
    EXPECT_EQ(history->entries().constFirst().url,
              server.url("/K%C3%B6ln").toString(QUrl::FullyEncoded));

    EngineUrlCacheBackend cache(EngineFixture::profile(), history.get());
    FakeMessageBoxes& shown = EngineFixture::boxes;
    ClearHistory(cache, shown, nullptr);
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown[0].text, QStringLiteral("已经清除成功!"));
    EXPECT_TRUE(history->entries().isEmpty());
    // A load started while the engine still empties its cache never ends (Qt 6.4 tells no
    // completion): the next test starts once a load has come through again.
    server.page("/after", "<title>After</title>");
    bool through = false;
    for (int attempt = 0; attempt < 20 && !through; ++attempt) {
        QSignalSpy complete(&view, &PageView::DocumentComplete);
        view.Navigate(server.url("/after?" + QString::number(attempt)).toString());
        through = waitFor([&] { return !complete.isEmpty(); }, 2000);
    }
    EXPECT_TRUE(through);
}

TEST_F(StoredAddressEngineTest, AScriptShortcutNeverRunsInThePageShown) {
    server.page("/site", "<title>Site</title><script>document.cookie='k=v'</script>");
    shortcut("evil.url", "javascript:document.title='pwned';document.cookie='k=stolen'");
    services.favorites = &favorites;
    frmMain* window = openWindow(server.url("/site").toString());
    ASSERT_TRUE(waitFor([&] { return window->webMain->LocationName() == "Site"; }))
        << window->webMain->LocationURL().toStdString();
    window->mnuMainFavoriteUser_Click(1);
    ASSERT_TRUE(waitFor([&] { return !EngineFixture::boxes.shown.isEmpty(); }));
    // The answer to a later script shows what the page holds after the click.
    QString state;
    static_cast<WebEnginePageView*>(window->webMain)
        ->page()
        ->runJavaScript("document.title + '|' + document.cookie",
                        [&state](const QVariant& value) { state = value.toString(); });
    ASSERT_TRUE(waitFor([&] { return !state.isEmpty(); }));
    EXPECT_EQ(state, QStringLiteral("Site|k=v"));
}

} // namespace

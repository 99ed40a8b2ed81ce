// Browser windows on the real engine: pages that open windows get Tarnvale windows (only on a
// person's click), Find reaches only the page, a favorite opens the page it was saved on, and a
// script shortcut never runs in the page shown.
#include "tests/engine/EngineFixture.h"

#include "browser/TextBox.h"
#include "browser/frmMain.h"
#include "engine/FindBar.h"
#include "engine/WebEnginePage.h"
#include "platform/GbkText.h"
#include "tests/support/TestFiles.h"

#include <QTest>
#include <QWebEngineView>

namespace {

class WindowEngineTest : public EngineFixture {
protected:
    // Makes the page's last element cover it all, so that a click anywhere hits it; marks the
    // title with "+" once the page draws frames (the engine drops input before) and with "*"
    // when the page has seen the button go down.
    static inline const QByteArray kWholePage =
        "<style>body>*:last-child{position:fixed;left:0;top:0;width:100%;height:100%}</style>"
        "<script>requestAnimationFrame(function() { requestAnimationFrame(function() {"
        " document.title += '+'; }); });"
        "document.addEventListener('mousedown', function() { document.title += '*'; }, true);"
        "</script>";

    // A person's click in the middle of the page: the engine lets pages open windows then.
    // The button comes up once the page has seen it go down, as a hand's click would.
    static void click(frmMain* window) {
        QWidget* surface = engineView(window)->view()->focusProxy();
        const QString before = window->windowTitle();
        QTest::mousePress(surface, Qt::LeftButton, {}, surface->rect().center());
        EXPECT_TRUE(waitFor([&] { return window->windowTitle() != before; }));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, surface->rect().center());
    }

    static frmMain* secondWindow() {
        EXPECT_TRUE(waitFor([] { return frmMain::openWindows().size() == 2; }));
        return frmMain::openWindows().value(1);
    }
};

// The window's Find sends Ctrl+F to the focus: only the page answers it.
TEST_F(WindowEngineTest, FindOpensTheFindBarOnlyFromThePage) {
    server.page("/doc", "<title>Doc</title><p>needle</p>");
    frmMain* window = openOn("/doc", "Doc");
    window->txtURL->setFocus();
    window->mnuMainEditFind_Click();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(engineView(window)->findBar()->isVisible());
    window->webMain->setFocus();
    window->mnuMainEditFind_Click();
    EXPECT_TRUE(waitFor([&] { return engineView(window)->findBar()->isVisible(); }));
}

// The page asks to close before it retitles itself, and its next page loads after both.
TEST_F(WindowEngineTest, AScriptClosingItsWindowLeavesTheWindowOpen) {
    server.page("/start",
                "<title>Start</title>" + kWholePage + "<a href='/closing' target='_blank'>x</a>");
    server.page("/closing", "<title>Closing</title><script>setTimeout(function() {"
                            " window.close(); document.title = 'Asked'; }, 50);</script>");
    server.page("/later", "<title>Later</title>");
    frmMain* window = openOn("/start", "Start+");
    click(window);
    frmMain* opened = secondWindow();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(waitFor([&] { return opened->windowTitle() == caption("Asked"); }));
    opened->NavigateTo(server.url("/later").toString());
    ASSERT_TRUE(waitFor([&] { return opened->windowTitle() == caption("Later"); }));
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(frmMain::openWindows().size(), 2);
}

TEST_F(WindowEngineTest, NamedTargetsReachTheWindowCarryingThatName) {
    // A click on the page opens the named window; a second one, now a link, reaches it.
    server.page("/start", "<title>Start</title>" + kWholePage +
                              "<a id='link' href='/one' target='named' onclick=\"setTimeout("
                              "function() { document.getElementById('link').href = '/two'; },"
                              " 0)\">x</a>");
    server.page("/one", "<title>One</title>");
    server.page("/two", "<title>Two</title>");
    frmMain* window = openOn("/start", "Start+");
    click(window);
    frmMain* named = secondWindow();
    ASSERT_TRUE(named);
    ASSERT_TRUE(waitFor([&] { return named->windowTitle() == caption("One"); }));
    click(window);
    EXPECT_TRUE(waitFor([&] { return named->windowTitle() == caption("Two"); }));
    EXPECT_EQ(frmMain::openWindows().size(), 2);
    EXPECT_EQ(window->windowTitle(), caption("Start+**"));
}

struct PopupCase {
    const char* name;
    const char* page; // the whole page is the element clicked
};

class PopupTest : public WindowEngineTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTest, AClickOpensASecondTarnvaleWindowOnTheRequestedPage) {
    server.page("/start", "<title>Start</title>" + kWholePage + GetParam().page);
    server.page("/target", "<title>Target</title>");
    frmMain* window = openOn("/start", "Start+");
    click(window);
    frmMain* opened = secondWindow();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_TRUE(waitFor([&] { return opened->windowTitle() == caption("Target"); }));
    EXPECT_TRUE(waitFor(
        [&] { return opened->txtURL->text().startsWith(server.url("/target").toString()); }));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PopupTest,
    ::testing::Values(PopupCase{"TargetBlankLink", "<a href='/target' target='_blank'>open</a>"},
                      PopupCase{"WindowOpenInAClickHandler",
                                "<div onclick=\"window.open('/target')\">open</div>"},
                      PopupCase{"FormTarget",
                                "<form action='/target' target='_blank'><button style="
                                "'position:fixed;left:0;top:0;width:100%;height:100%'>open"
                                "</button></form>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A later page of the same window loads: the refused windows would have come first.
TEST_F(WindowEngineTest, ScriptWindowsWithoutAClickAreRefused) {
    server.page("/start", "<title>Start</title><script>for (var i = 0; i < 50; ++i)"
                          " window.open('/target?' + i); document.title = 'Tried';</script>");
    server.page("/later", "<title>Later</title>");
    frmMain* window = openOn("/start", "Tried");
    window->NavigateTo(server.url("/later").toString());
    ASSERT_TRUE(waitFor([&] { return window->windowTitle() == caption("Later"); }));
    EXPECT_EQ(frmMain::openWindows().size(), 1);
    EXPECT_EQ(server.hits("/target"), 0);
}

TEST_F(WindowEngineTest, AFavoriteOpensThePageItWasSavedOn) {
    struct {
        const char* name;
        QString address; // as the engine shows the page
        QString path;    // what the server is asked for
        QString stored;  // what the shortcut file holds after "URL=", <port> for the port
    } const rows[] = {
        {"Ascii", "/plain?q=1", "/plain", "http://127.0.0.1:<port>/plain?q=1"},
        {"GbkChinese", "/中文", "/%E4%B8%AD%E6%96%87", "http://127.0.0.1:<port>/中文"},
        {"Koeln", "/K%C3%B6ln.html", "/K%C3%B6ln.html", "http://127.0.0.1:<port>/K%C3%B6ln.html"},
        {"Hangul", "/한국", "/%ED%95%9C%EA%B5%AD", "http://127.0.0.1:<port>/%ED%95%9C%EA%B5%AD"},
        {"Emoji", "/😀", "/%F0%9F%98%80", "http://127.0.0.1:<port>/%F0%9F%98%80"},
        {"Escaped", "/a%20b%25c", "/a%20b%25c", "http://127.0.0.1:<port>/a%20b%25c"},
        {"Password", "http://user:secret@127.0.0.1:<port>/plain", "/plain",
         "http://127.0.0.1:<port>/plain"},
    };
    const QString port = QString::number(server.url("/").port());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString title = QString::fromLatin1(row.name);
        server.page(row.path, "<title>" + title.toUtf8() + "</title>");
        const QString file = favoritesPath() + "/" + title + ".url";
        favoriteDialogs.addAnswer = FavoriteDialogs::Added{file, title};
        const QString address = row.address.startsWith('/')
                                    ? server.url(row.address).toString()
                                    : QString(row.address).replace("<port>", port);
        ASSERT_FALSE(favorites.AddFavorite(title, address, nullptr).isEmpty());
        const QString stored = QString(row.stored).replace("<port>", port);
        EXPECT_EQ(readFileBytes(file), "[InternetShortcut]\r\nURL=" + toGbk(stored) + "\r\n");
        const QString back = favorites.ReadIniValue("InternetShortcut", "URL", QString(), file);
        EXPECT_EQ(back, stored);
        const int before = server.hits(row.path);
        ASSERT_TRUE(load(back));
        EXPECT_TRUE(titleBecomes(title));
        EXPECT_EQ(server.hits(row.path), before + 1);
    }
}

// The answer to a later script shows what the page holds after the click.
TEST_F(WindowEngineTest, AScriptShortcutNeverRunsInThePageShown) {
    server.page("/site", "<title>Site</title><script>document.cookie='k=v'</script>");
    shortcut("evil.url", "javascript:document.title='pwned';document.cookie='k=stolen'");
    frmMain* window = openWindow(server.url("/site").toString());
    ASSERT_TRUE(waitFor([&] { return window->webMain->LocationName() == "Site"; }));
    window->mnuMainFavoriteUser_Click(1);
    ASSERT_TRUE(waitFor([&] { return !boxes.shown.isEmpty(); }));
    QString state;
    engineView(window)->page()->runJavaScript(
        "document.title + '|' + document.cookie",
        [&state](const QVariant& value) { state = value.toString(); });
    ASSERT_TRUE(waitFor([&] { return !state.isEmpty(); }));
    EXPECT_EQ(state, QStringLiteral("Site|k=v"));
}

} // namespace

// The forms of one address: stored (history, cache), shown (address box) and written into a
// shortcut file; and which addresses may open without the user typing them.
#include "platform/AddressText.h"

namespace {

TEST(AddressText, EachFormOfAnAddressKeepsTheSamePage) {
    const struct {
        QString address, stored, shown, shortcut;
    } rows[] = {
        {"http://a.example/x?q=1#f", "http://a.example/x?q=1#f", "http://a.example/x?q=1#f",
         "http://a.example/x?q=1#f"},
        {"http://a.example/中文?q=北京", "http://a.example/%E4%B8%AD%E6%96%87?q=%E5%8C%97%E4%BA%AC",
         "http://a.example/中文?q=北京", "http://a.example/中文?q=北京"},
        {"http://a.example/K%C3%B6ln.html", "http://a.example/K%C3%B6ln.html",
         "http://a.example/Köln.html", "http://a.example/K%C3%B6ln.html"},
        {"http://a.example/한국", "http://a.example/%ED%95%9C%EA%B5%AD", "http://a.example/한국",
         "http://a.example/%ED%95%9C%EA%B5%AD"},
        {"http://a.example/a%20b%25c%2F", "http://a.example/a%20b%25c%2F",
         "http://a.example/a b%25c%2F", "http://a.example/a%20b%25c%2F"},
        // No user name shows: it would pass for the host, or push the real one out of sight.
        {"https://www.icbc.com.cn:secret@evil.example/", "https://evil.example/",
         "https://evil.example/", "https://evil.example/"},
        {"http://例子.cn/", "http://xn--fsqu00a.cn/", "http://例子.cn/", "http://例子.cn/"},
        {"not an address", "not an address", "not an address", "not an address"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address.toStdString());
        EXPECT_EQ(storedAddress(row.address), row.stored);
        EXPECT_EQ(shownAddress(row.address), row.shown);
        EXPECT_EQ(shortcutAddress(row.address), row.shortcut);
        EXPECT_EQ(storedAddress(row.shortcut), row.stored); // the same page again
    }
}

// Lookalike hosts keep their xn-- form, in the address box and the properties alike; Chinese,
// Japanese and Korean names, and Latin with any of them, stay readable.
TEST(AddressText, HostsShowReadableUnlessTheyLookLikeAnother) {
    const struct {
        const char *name, *ace, *shown;
    } rows[] = {
        {"ascii", "www.example.com", "www.example.com"},
        {"not punycode", "xn--abc.example", "xn--abc.example"},
        {"chinese", "xn--fsqu00a.xn--fiqs8s", "例子.中国"},
        {"japanese kana and han", "xn--r8jz45g.jp", "例え.jp"},
        {"korean", "xn--3e0b707e.kr", "한국.kr"},
        {"latin with han", "xn--qq-ry2cs33g.com", "qq中文.com"},
        {"latin with diacritics", "xn--caf-dma.com", "café.com"},
        {"cyrillic that looks cyrillic", "xn--80adxhks.xn--p1ai", "москва.рф"},
        {"latin mixed with cyrillic", "xn--pple-43d.com", "xn--pple-43d.com"},
        {"latin mixed with armenian", "xn--ggle-vifa.com", "xn--ggle-vifa.com"},   // gօօgle
        {"lookalike latin letter", "xn--oogle-qmc.com", "xn--oogle-qmc.com"},      // ɡoogle
        {"cyrillic looks like apple", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com"}, // аррӏе
        {"cyrillic looks like visa", "xn--80a7ec7j.com", "xn--80a7ec7j.com"},      // ѵіѕа
        {"greek looks latin", "xn--mxa1ag.com", "xn--mxa1ag.com"},                 // ορα
        {"kana slash among latin", "xn--googlecom-l74h607y.cn", // googleノcom中
         "xn--googlecom-l74h607y.cn"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString ace = QString::fromUtf8(row.ace);
        const QString shown = QString::fromUtf8(row.shown);
        EXPECT_EQ(shownHost(ace), shown);
        EXPECT_EQ(shownAddress("https://" + ace + "/p"), "https://" + shown + "/p");
    }
}

TEST(AddressText, OnlyWebAddressesOpenUntyped) {
    for (const char* opens : {"http://a/", "HTTPS://a/", "ftp://a/f", "file:///tmp/a.html",
                              "www.example.com", "About:Blank"})
        EXPECT_TRUE(isWebAddress(QString::fromUtf8(opens))) << opens;
    for (const char* refused :
         {"about:config", " JavaScript:alert(1)", "data:text/html,<b>x</b>", "vbscript:msgbox(1)",
          "view-source:http://a/", "chrome://settings", "", "~/x.html"})
        EXPECT_FALSE(isWebAddress(QString::fromUtf8(refused))) << refused;
}

// What the address box's text opens: "~" is the home folder, as in a shell, and only there.
TEST(AddressText, TypedTextOpensAsInAShell) {
    const QString home = QUrl::fromLocalFile(QDir::homePath()).toString();
    const QList<QPair<QString, QString>> typed = {{" ~/页.html", home + "/页.html"},
                                                  {"~", home},
                                                  {"~user/x", ""}, // no one else's home
                                                  {"About:Blank", "about:blank"},
                                                  {"www.example.com", "http://www.example.com"},
                                                  {"/tmp/a b.html", "file:///tmp/a b.html"}};
    for (const auto& [text, url] : typed)
        EXPECT_EQ(typedAddress(text).toString(), url) << text.toStdString();
}

} // namespace

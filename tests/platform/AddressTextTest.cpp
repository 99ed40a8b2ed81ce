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
        {"http://user:secret@a.example/", "http://a.example/", "http://user@a.example/",
         "http://a.example/"},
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

// Lookalike hosts keep their xn-- form, in the address box and the properties alike.
TEST(AddressText, HostsShowReadableUnlessTheyLookLikeAnother) {
    const QList<QPair<QString, QString>> rows = {
        {"www.example.com", "www.example.com"},       {"xn--fsqu00a.xn--fiqs8s", "例子.中国"},
        {"xn--wgv71a119e.jp", "日本語.jp"},           {"xn--80adxhks.xn--p1ai", "москва.рф"},
        {"xn--pple-43d.com", "xn--pple-43d.com"},     // Cyrillic mixed with Latin
        {"xn--80ak6aa92e.com", "xn--80ak6aa92e.com"}, // all Cyrillic, looks Latin
        {"xn--mxa1ag.com", "xn--mxa1ag.com"}};        // all Greek, looks Latin
    for (const auto& [ace, shown] : rows) {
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
          "view-source:http://a/", "chrome://settings", ""})
        EXPECT_FALSE(isWebAddress(QString::fromUtf8(refused))) << refused;
}

} // namespace

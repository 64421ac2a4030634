/*
 * Checks that the page's markup writes captions, accessible descriptions and titles as text rather
 * than markup, and that the main window's prompt is a label element tied to its entry boxes by for
 * attributes.
 */
#include "web/page_markup.hpp"

#include "screens/control_kinds.hpp"
#include "screens/main_window_description.hpp"

#include <gtest/gtest.h>

#include <array>

namespace platewise::web {
namespace {

TEST(HtmlText, WritesMarkupCharactersAsReferences) {
    // An existing reference is escaped again, so &amp; becomes &amp;amp;.
    EXPECT_EQ(html_text("<img src=x onerror=\"alert(1)\">&amp;"),
              "&lt;img src=x onerror=&quot;alert(1)&quot;&gt;&amp;amp;");
    // Single quotes and non-ASCII text pass through unchanged.
    EXPECT_EQ(html_text("\u00a9 2008 'plain'"), "\u00a9 2008 'plain'");
}

TEST(SecondaryWindowMarkup, ShowsEveryCaptionAndNameAsText) {
    using namespace control_kinds;
    std::array controls{label("Label1", "<b>bold</b> & \"quoted\"", {0, 0, 100, 100}, 0)};
    // The caption, the description and the window title each carry a tag, so a raw tag found
    // anywhere shows which of them went through unescaped.
    controls[0].accessible.description = "<script>";
    WindowDescription window{};
    window.name = "Form9";
    window.title = "<i>Title</i>";
    window.controls = controls;
    const std::string markup = secondary_window_markup(window, SecondaryWindowKind::about);
    EXPECT_EQ(markup.find("<b>"), std::string::npos);
    EXPECT_EQ(markup.find("<i>"), std::string::npos);
    EXPECT_EQ(markup.find("<script>"), std::string::npos);
    EXPECT_NE(markup.find("&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;"), std::string::npos);
}

TEST(MainWindowMarkup, MakesEachPromptTheLabelOfItsEntryBox) {
    const std::string markup = main_window_markup(main_window_description);
    EXPECT_NE(markup.find("<label id=\"Form1-Label100\""), std::string::npos);
    EXPECT_NE(markup.find("for=\"Form1-Text1\""), std::string::npos);
    EXPECT_NE(markup.find("for=\"Form1-Text2\""), std::string::npos);
}

} // namespace
} // namespace platewise::web

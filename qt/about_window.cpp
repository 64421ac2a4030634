/*
 * Builds the About window by handing DescribedWindow its description and parent.
 */
#include "qt/about_window.hpp"

#include "screens/about_window_description.hpp"

namespace platewise {

AboutWindow::AboutWindow(QWidget* parent) : DescribedWindow(about_window_description, parent) {}

} // namespace platewise

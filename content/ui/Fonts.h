// The game's two typefaces, from Debian's font packages: Play for titles and
// numbers (the display face) and Open Sans for the texts, both covering English
// and Spanish. A face whose files are missing stays DejaVu Sans, with a log line.
#pragma once

namespace content::ui {

void UseGameFonts();

}  // namespace content::ui

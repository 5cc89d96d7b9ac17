// The menu screens name only pictures the art book paints and texts the
// language files hold, in both languages: a missing one would show a magenta
// square or a bare key.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/services/Localization.h"
#include "support/MenuFixture.h"

namespace {

class MenuScenes : public testing_support::MenuFixture {};

TEST_F(MenuScenes, NameOnlyPicturesAndTextsThatExist) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Spanish");
        engine::log::Capture logs;
        Open(3);
        game::Localization::Instance->SetLanguage(language);
        rt.Step();
        game::LevelMenu& menu = *engine::FindObjectOfType<game::LevelMenu>();
        for (int page = 1; page <= menu.pages; ++page) {
            rt.RunFor(game::LevelMenu::kPageMoveSeconds + 0.05);
            menu.GoRight();
        }
        Open(4);
        rt.Step();
        game::MenuTiendaController& shop = *engine::FindObjectOfType<game::MenuTiendaController>();
        shop.ShowGetCoins(1);
        shop.ShowGetEnergy(1);
        for (const std::string& line : logs.lines()) {
            EXPECT_EQ(line.find("no picture named"), std::string::npos) << line;
            EXPECT_EQ(line.find("no text for key"), std::string::npos) << line;
        }
    }
}

}  // namespace

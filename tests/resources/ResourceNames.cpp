#include "tests/resources/ResourceNames.h"

namespace resource_checks {

namespace {

void addNumbered(std::vector<std::string>& out, const std::string& prefix, int first, int last) {
  for (int i = first; i <= last; ++i) {
    out.push_back(prefix + std::to_string(i) + ".png");
  }
}

void addPerSeat(std::vector<std::string>& out, const std::string& prefix) {
  for (const std::string& colour : kSeatColours) {
    out.push_back(prefix + colour + ".png");
  }
}

}  // namespace

std::vector<SheetContents> expectedSheets() {
  SheetContents zelmo{"zelmo",
                      {"game_board.png", "cur_player_tag.png", "chess_hint.png", "pos_hint.png"}};
  addNumbered(zelmo.frames, "pointer_", 0, 3);
  addPerSeat(zelmo.frames, "marble_");
  addPerSeat(zelmo.frames, "arrow_");
  addPerSeat(zelmo.frames, "track_");
  addNumbered(zelmo.frames, "done_", 1, 6);
  addNumbered(zelmo.frames, "rank_", 1, 6);

  SheetContents common{"common",
                       {"icon_btn_bg.png", "icon_pause.png", "icon_help.png", "icon_sound_on.png",
                        "icon_sound_off.png", "icon_rate.png", "icon_person.png", "icon_more.png",
                        "btn_play.png", "btn_close.png", "btn_common.png", "btn_continue.png",
                        "btn_restart.png", "btn_home.png", "dialog_bg.png", "dialog_inner_bg.png",
                        "player_none.png", "switch_bg.png", "switch_point.png"}};
  addPerSeat(common.frames, "player_");
  addPerSeat(common.frames, "computer_");

  SheetContents setting{"setting", {"setting_grid.png", "icon_check_bg.png", "icon_check.png"}};

  SheetContents help{"help", {"help_inner.png", "help_array_left.png", "help_array_right.png"}};
  addNumbered(help.frames, "help_", 0, 3);

  return {zelmo, common, setting, help};
}

}  // namespace resource_checks

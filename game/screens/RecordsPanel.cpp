/*
 * Shows a table of the played, won and best figures for each number of seats, and offers to clear
 * them. The figures are read once, while init() builds the table, and the labels are not updated
 * afterwards. Clearing therefore runs through a chain: this panel closes, a question opens, and
 * either answer opens a new panel that reads the records afresh.
 */
#include "game/screens/RecordsPanel.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/data/MatchRecords.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/ScreenNames.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"

namespace {

std::string text(const char* key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

// The heading, five numbers of seats and the note share the inner area in equal slots.
constexpr int kSlots = 7;
// Column centres from the reading side, as fractions of the inner area's width.
constexpr float kColumns[] = {0.13f, 0.38f, 0.62f, 0.85f};
// Less than the smallest distance between two column centres (0.85 - 0.62 = 0.23), so neighbouring
// cells cannot touch.
constexpr float kColumnRoom = 0.22f;
constexpr engine::Rgba kHeadingOutline{90, 37, 29, 255};
constexpr engine::Rgba kCellOutline{90, 37, 29, 255};

}  // namespace

RecordsPanel* RecordsPanel::create() {
  return engine::createAutoreleased(new RecordsPanel());
}

// Loaded before init() makes sprites from them; the destructor must remove the same pictures.
RecordsPanel::RecordsPanel() {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByImgFile(res::image::kPanelBg);
  textures->addTextureByImgFile(res::image::kPanelInnerBg);
}

RecordsPanel::~RecordsPanel() {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->removeTextureByImgFile(res::image::kPanelBg);
  textures->removeTextureByImgFile(res::image::kPanelInnerBg);
}

bool RecordsPanel::init() {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFile(res::image::kPanelBg));
  // Without the background picture the panel counts as made but stays empty, without buttons or
  // table.
  if (body == nullptr)
    return true;
  const engine::Size size = body->contentSize();
  addTitle(text("title_records"), 0.1f * size.width, 0.92f);
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  body->addChild(menu, 2);
  if (engine::MenuButton* close = QXButtonUtils::createScaleBtn(res::frame::kBtnClose, "")) {
    close->setName(screen_names::kClose);
    close->setPosition(mirroredForReading(0.92f) * size.width, 0.95f * size.height);
    close->setCallback(whileOpen([this](engine::Node* sender) { onClose(sender); }));
    menu->addChild(close);
  }
  if (engine::MenuButton* clear = QXButtonUtils::createScaleBtnWithLabel(
          res::frame::kBtnCommon, text("str_clear_records"), 38, palette::kWhite,
          palette::kButtonOutlineSize, palette::kButtonOutline, {0.5f, 0.5f})) {
    clear->setName(screen_names::kClearRecords);
    clear->setPosition(0.5f * size.width, 0.09f * size.height);
    clear->setCallback(whileOpen([this](engine::Node* sender) { onClear(sender); }));
    menu->addChild(clear);
  }
  // Without the inner picture there is no table; rows stays empty and rowOf answers with an empty
  // row.
  if (engine::Node* inner = addInner(engine::Sprite::fromFile(res::image::kPanelInnerBg), 0.5f))
    addTable(inner);
  return true;
}

// Here x is a fraction of the inner area's width, while y is already a position in its own points.
// Returns null when the label cannot be made.
engine::Label* RecordsPanel::addCell(engine::Node* inner, const std::string& cellText, float x,
                                     float y, float fontSize, engine::Rgba outline) {
  engine::Label* cell = QXLabelUtils::createLabelWithSizeColorAndOutline(
      cellText, fontSize, palette::kWhite, 2, outline, "");
  if (cell == nullptr)
    return nullptr;
  const engine::Size size = inner->contentSize();
  cell->setPosition(x * size.width, y);
  // Keeps a long translation or a large number inside its own column and slot.
  QXLabelUtils::shrinkToFit(cell, {kColumnRoom * size.width, size.height / kSlots});
  inner->addChild(cell);
  return cell;
}

void RecordsPanel::addTable(engine::Node* inner) {
  const engine::Size size = inner->contentSize();
  const float slot = size.height / kSlots;
  // Centre of a slot, counted from the top while y runs upwards: in an area 700 high a slot is
  // 100, so slot 0 lies at 650 and slot 6 at 50.
  const auto slotY = [&](int index) {
    return size.height - (0.5f + static_cast<float>(index)) * slot;
  };
  const char* headings[] = {"records_seats", "records_played", "records_won", "records_best"};
  for (int column = 0; column < 4; ++column)
    addCell(inner, text(headings[column]), mirroredForReading(kColumns[column]), slotY(0), 30,
            kHeadingOutline);
  QXTextManager* texts = QXTextManager::getInstance();
  // The rows take the slots between the heading and the note, so a wider range of seats needs a
  // larger kSlots too.
  for (int seats = MatchRecords::kMinSeats; seats <= MatchRecords::kMaxSeats; ++seats) {
    const SeatCountRecord record = MatchRecords::read(seats);
    // With no best result stored, the cell shows a dash instead of a zero.
    const std::string best =
        record.bestRounds > 0 ? texts->formatIntByName("format_player_step", record.bestRounds, 31)
                              : std::string("–");
    const std::string cells[] = {std::to_string(seats), std::to_string(record.played),
                                 std::to_string(record.won), best};
    // A cell that could not be made is kept as null, so the column numbers still hold for whoever
    // reads the row.
    std::vector<engine::Label*> row;
    const float y = slotY(1 + seats - MatchRecords::kMinSeats);
    for (int column = 0; column < 4; ++column)
      row.push_back(addCell(inner, cells[column], mirroredForReading(kColumns[column]), y,
                            column == 0 ? 44 : 36, kCellOutline));
    // Added in rising order of seats without gaps, which rowOf relies on.
    rows.push_back(row);
  }
  if (engine::Label* note = QXLabelUtils::createLabelWithFontSizeAndColor(text("records_note"), 24,
                                                                          palette::kWhite, "")) {
    note->setName(screen_names::kMessage);
    note->setLineWidth(0.9f * size.width);
    note->setAlignment(engine::HorizontalAlignment::Center);
    note->setPosition(0.5f * size.width, slotY(kSlots - 1));
    // A width of 0 sets no limit: the line width already wraps the note, so only its height has to
    // fit the last slot.
    QXLabelUtils::shrinkToFit(note, {0, 0.95f * slot});
    inner->addChild(note);
  }
}

std::vector<engine::Label*> RecordsPanel::rowOf(int seatCount) const {
  // The smallest number of seats is row 0, and two seats more is row 2. A number outside the table
  // gives an empty row.
  const int index = seatCount - MatchRecords::kMinSeats;
  if (index < 0 || index >= static_cast<int>(rows.size()))
    return {};
  return rows[static_cast<std::size_t>(index)];
}

void RecordsPanel::onClose(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  removePanel();
}

void RecordsPanel::onClear(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  // One panel at a time, so the back key always reaches the one on show.
  setRemoveCallback([] { askToClear(); });
  // The callback has to be set before this call. It captures nothing, as the question must not
  // depend on a panel that is going away.
  removePanel();
}

void RecordsPanel::askToClear() {
  ConfirmPanel* question = ConfirmPanel::create("str_clear_records", "str_cancel");
  // The records stay as they are, but no panel comes back; the player is left with the screen
  // beneath.
  if (question == nullptr) {
    engine::Log::error("records", "the question to clear the records could not be made");
    return;
  }
  question->setMessage(text("records_clear_ask"));
  // Makes a new panel, because the one that asked has been removed; it captures nothing, so both
  // answers can hold a copy.
  const auto reopen = [] {
    if (RecordsPanel* panel = RecordsPanel::create())
      panel->showPanel();
  };
  // Clears first: the new panel reads the records while it is built and would otherwise show the
  // old figures.
  question->setConfirmCallback([reopen] {
    MatchRecords::clear();
    reopen();
  });
  // The back key gives this answer too, as the question keeps its default, so it also leads back
  // to the table.
  question->setCancelCallback(reopen);
  question->showPanel();
}

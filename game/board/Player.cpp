/*
 * Shows a seat's avatar with a ring that pulses while the seat is on turn, and gives access to
 * that seat's record. The record lives in a Match shared with the board, so changes made here are
 * seen there; showSeat attaches it.
 */
#include "game/board/Player.h"

#include <utility>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/board/FrameSprite.h"
#include "game/board/SeatStyle.h"
#include "game/data/LevelData.h"
#include "game/services/ResourceNames.h"

namespace {

// One pulse lasts 1.2 s: 0.6 s growing to 1.08 and 0.6 s back.
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.08f;

}  // namespace

Player* Player::create(int seatIndex, int playerType) {
  return engine::createAutoreleased(new Player(seatIndex, playerType));
}

// A private match with this one seat gives seat() something to read until showSeat attaches the
// board's match.
Player::Player(int seatIndex, int type) : playerIndex(seatIndex), playerType(type) {
  MatchTurns alone;
  alone.seats.push_back({seatIndex, type, PS_WAIT_MOVE, 0, 0});
  match = std::make_shared<Match>(Position(), alone);
}

bool Player::init() {
  if (!Node::init())
    return false;
  engine::Sprite* avatar = createFrameSprite(avatarFrameName(playerIndex, playerType));
  avatar->setPosition(0, 0);
  turnRing = engine::Sprite::fromFrame(res::frame::kTurnRing);
  if (turnRing != nullptr) {
    turnRing->setColor(seatTint(playerIndex));
    turnRing->setVisible(false);
    addChild(turnRing);
  }
  addChild(avatar);
  return true;
}

// An unchanged value returns early, so repeated view updates do not restart the pulse. The scale
// is set back to 1 because stopping the action can catch the ring half grown.
void Player::setOnTurn(bool turn) {
  if (turn == onTurn)
    return;
  onTurn = turn;
  if (turnRing == nullptr)
    return;
  turnRing->setVisible(turn);
  turnRing->stopAllActions();
  turnRing->setScale(1.0f);
  if (turn) {
    turnRing->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                  engine::ScaleTo::create(kPulseSeconds, 1.0f)})));
  }
}

void Player::showSeat(std::shared_ptr<Match> shown, int position) {
  match = std::move(shown);
  seatPosition = position;
}

// The index is the place in the match's seat list, not playerIndex, and it is not checked.
const SeatTurn& Player::seat() const {
  return match->seats()[static_cast<std::size_t>(seatPosition)];
}

void Player::setPlayerState(PlayerState state) {
  match->setSeatState(seatPosition, state);
}

// The finish goes to both the match and the roster, which are separate stores.
void Player::completeGame(int order, int step) {
  match->recordFinish(seatPosition, order, step);
  LevelData::getInstance()->setPlayerData(playerIndex, order, step);
}

void Player::resetPlayer() {
  match->resetSeat(seatPosition);
}

/*
 * Sample text in fifteen languages, held as compile-time UTF-8 strings that tests can loop over,
 * with nothing to set up or free. As an inline constexpr table it can be included in several test
 * sources and still be a single object.
 */
#pragma once

#include <array>

namespace engine::sdl::testing {

// Both pointers refer to string literals, so a sample can be copied freely and stays valid for the
// whole run.
struct LanguageSample {
  const char* language;
  const char* text;
};

// One line per language of the game, with the letters that set each language apart.
inline constexpr std::array<LanguageSample, 15> kLanguageSamples{{
    {"en", "New game? Continue, settings & help!"},
    {"zh", "开始新游戏，继续上一局。设置与帮助！"},
    {"fr", "Nouvelle partie : à bientôt, garçon ! œuvre, élève, Noël, où"},
    {"it", "Nuova partita? Sì, più tardi: è già ora, perché"},
    {"de", "Neues Spiel? Größe, Übung, Schließen, Äpfel"},
    {"es", "¿Nueva partida? ¡Sí! Año, corazón, pingüino"},
    {"ru", "Новая игра? Продолжить, настройки, съешь ещё, Ёлка"},
    {"ko", "새 게임을 시작할까요? 계속하기, 설정, 도움말"},
    {"ja", "新しいゲームを始めますか？続ける、設定、ヘルプ"},
    {"hu", "Új játék? Folytatás, beállítások, őszülő, tűz, ÁÉÍÓÖŐÚÜŰ"},
    {"pt", "Novo jogo? Continuar, configurações, ação, pão, você"},
    {"ar", "لعبة جديدة؟ متابعة، الإعدادات والمساعدة"},
    {"tr", "Yeni oyun? Devam et, ayarlar, ğüşıöç İĞÜŞÖÇ"},
    {"uk", "Нова гра? Продовжити, налаштування, їжак, ґанок, Євген"},
    {"ro", "Joc nou? Continuă, setări, ăâîșț ĂÂÎȘȚ"},
}};

}  // namespace engine::sdl::testing

/*
 * Holds the constant, inline so several sources can include it.
 */
#pragma once

inline constexpr int kData = 1;

#pragma once

#include <string>
#include <utility>

#include "lsp/description_pair.h"

namespace tracciato::testing {

// A pair of descriptions as the server hands them to the features.
inline DescriptionPair description_pair(std::string line, std::string train) {
  DescriptionPair pair;
  pair.line = {"S_linea.txt", std::move(line), false};
  pair.train = {"S_1-.txt", std::move(train), false};
  return pair;
}

// A short route that compiles cleanly: one progressive that puts km 3+000
// at metre 1000, a curve and a signboard; a station and a signal.
inline const std::string short_line =
    "[generale]\n"
    "lunghezza percorso, 6000\n"
    "progressiva chilometrica uno, 1000, 2000, 0\n"
    "[curve]\n"
    "curvad3, 1000, 400\n"
    "[cartelli]\n"
    "cartello_indicatore, 2500, (PONTE)\n"
    "[fine]\n";
inline const std::string short_train =
    "[generale]\n"
    "velocita, 0, 100\n"
    "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\n"
    "[segnali]\n"
    "segnale, 1600, 2, 5, 6, 0, 0, 1, 3, 1, 0, 0\n"
    "[fine]\n";

inline DescriptionPair short_pair() {
  return description_pair(short_line, short_train);
}

}  // namespace tracciato::testing

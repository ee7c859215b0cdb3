// The papers of a small route of an author's own, drawn whole from its
// descriptions and a papers text: an origin, a passing point, a station
// where the progressive changes, a destination whose name fills its cell,
// and two slowdowns, one in a station.
#include "documents/generated_papers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/paper_fault.h"
#include "documents/paper_testing.h"
#include "support/compile_in_memory.h"

namespace tracciato {
namespace {

using paper_testing::joined;

// A route of 6000 metres with two progressive changes. By the card below, the reading after a
// change is the route metre plus the change's second value. So the change at metre 3000 prints
// 3.000 and then 13.000, metre 4000 prints 14.000, and the change at 4500 prints 14.500 and then
// 24.500. The third progressive, all zeros, adds no change to the card.
constexpr std::string_view small_line =
    "[generale]\n"
    "lunghezza percorso, 6000\n"
    "progressiva chilometrica uno, 3000, 10000, 0\n"
    "progressiva chilometrica due, 4500, 20000, 0\n"
    "progressiva chilometrica tre, 0, 0, 0\n"
    "sfondo uno, 0\n"
    "sfondo due, 1\n"
    "sfondo tre, 6000\n"
    "ripetizione segnali 4 codici, 0, 0\n"
    "[curve]\n"
    "[pendenze]\n"
    "pendenza, 0, 0\n"
    "[montagne]\n"
    "[cartelli]\n"
    "[indicazioni]\n"
    "[fine]\n";

// The train description takes the destination's name as a parameter so that a test can lengthen it
// by one letter. The default has 22 characters, exactly the title box's cell. The four stations
// stand at metres 0, 1500, 3000 and 5500, and each record's time comes just before its name: PASSO
// at 7,48,30 prints 7.48, and the destination at 8,0,0 prints 8.00. The speed limits at metres 0,
// 1500 and 4000 show as 60, 100 and 80 on the rows at those metres.
std::string small_train(std::string_view destination = "CAPOLINEA DI VAL BRUNA") {
  // The slowdowns start at metres 600 and 2900, at speeds 60 and 30, over 400 and 200 metres. The
  // second runs to metre 3100, past the station at 3000, which is what gets it marked B on the
  // order.
  return "[generale]\n"
         "numero vetture, 3\n"
         "percentuale massa frenata, 110\n"
         "sabbia, 200\n"
         "orologio, 7 40 0\n"
         "[aderenze]\n"
         "aderenza, 0, 100\n"
         "[vel_limite]\n"
         "velocita, 0, 60\n"
         "velocita, 1500, 100\n"
         "velocita, 4000, 80\n"
         "velocita, 6000, 80\n"
         "[stazioni]\n"
         "stazione, 0, 12, 400, 0, 0, 1, 1,1,0, 2,1,1, 1, 7,45,0, ORIGINE\n"
         "stazione, 1500, 28, 200, 0, 0, 0, 1,1,0, 2,1,1, 0, 7,48,30, PASSO\n"
         "stazione, 3000, 12, 400, 0, 0, 1, 1,1,0, 4,1,1, 30, 7,52,0, STAZIONE DI MEZZO VAL BRUNA\n"
         "stazione, 5500, 12, 400, 0, 0, 0, 1,1,0, 2,1,1, 0, 8,0,0, " +
         std::string(destination) +
         "\n"
         "[rallentamenti]\n"
         "rallentamento, 600, 60, 400, 0, 1, 0\n"
         "rallentamento, 2900, 30, 200, 0, 1, 0\n"
         "[segnali]\n"
         "[codici]\n"
         "[fine]\n";
}

// rango, classificazione and massa_bloccata fill the title and the two boxes below it. posto adds
// a landmark at metre 2200 written flush, and punto one at 4000 written indented; passaggio and
// marcia give those landmarks a time and a running speed. sosta 120 makes the middle station
// arrive two minutes before its 7.52 departure, at 7.50, and each recupero fills the recovery cell
// of the station it names.
constexpr std::string_view small_carte =
    "rango, R80\n"
    "classificazione, R\n"
    "massa_bloccata, 95T\n"
    "posto, 2200, Posto di Blocco 7\n"
    "passaggio, 7.50+, Posto di Blocco 7\n"
    "punto, 4000, Bivio Tersino, monte\n"
    "marcia, 75, Bivio Tersino, monte\n"
    "sosta, 120, STAZIONE DI MEZZO VAL BRUNA\n"
    "recupero, 0.5, STAZIONE DI MEZZO VAL BRUNA\n"
    "recupero, 1.0, CAPOLINEA DI VAL BRUNA\n";

// Compiles the route and the train in memory and draws the papers for train number 2207. Both the
// papers text and the train are parameters, so each refusal test can change one of them and keep
// the rest.
GeneratedPapers small_papers(std::string_view carte = small_carte,
                             const std::string& train = small_train()) {
  // The papers text is read before the papers are drawn, so a fault in its own syntax comes from
  // read_paper_extras, while generated_papers refuses a name it gives that the route lacks.
  return generated_papers(testing::compile_in_memory(std::string(small_line), train), "2207",
                          read_paper_extras(carte));
}

// The origin shows its departure, the passing point one time, the station
// where the first progressive starts its two readings around "------", the
// junction of the papers text the speed that changes at its metre, the
// second progressive a row of its own, and the destination its arrival with
// its recovery time below.
TEST(GeneratedPapers, DrawTheTrainCardOfASmallRoute) {
  // The card must equal this text byte for byte, including its empty lines and the trailing blanks
  // after the MASSA BLOCCATA box. The middle station's 27-letter name fills the 28-wide place cell
  // after its one lead blank. Metre 5500 prints 25.500 through the second progressive's 20000. The
  // destination's recovery 1.0 sits on a row of its own below its arrival.
  constexpr std::string_view expected = R"(

  ___________________                                               ______________
 |                   |                    SCHEDA                   |              |
 |   TRENO n.2207    |                   da: ORIGINE               |     R80      |
 |___________________|                    a: CAPOLINEA DI VAL BRUNA|     110%     |
                                                                   |______________|
  ___________________                ___________________
 |  CLASSIFICAZIONE  |              |  MASSA BLOCCATA   |       
 |        R          |              |      95T          |
 |___________________|              |___________________|

  ________________________________________________________________________________
 | Vel.| Vel.| Progr Km |  No |   Localita' di  Servizio   |     Orario     | Rec |
 | Lim.|Marc.|          |  Rs |                            |                |     |
 |_____|_____|__________|_____|____________________________|________________|_____|
 |     |     |          |     |                            |                |     |
 |  60 |     |   0.000  |     | ORIGINE                    |           7.45 |     |
 |     |     |          |     |                            |                |     |
 | 100 |     |   1.500  |     | PASSO                      |      7.48      |     |
 |     |     |          |     |                            |                |     |
 |     |     |   2.200  |     | Posto di Blocco 7          |      7.50+     |     |
 |     |     |          |     |                            |                |     |
 |     |     |   3.000  |     |                            |                |     |
 |     |     |  ------  |     | STAZIONE DI MEZZO VAL BRUNA| 7.50      7.52 | 0.5 |
 |     |     |  13.000  |     |                            |                |     |
 |     |     |          |     |                            |                |     |
 |  80 |  75 |  14.000  |     |      Bivio Tersino, monte  |                |     |
 |     |     |          |     |                            |                |     |
 |     |     |  14.500  |     |                            |                |     |
 |     |     |  ------  |     |                            |                |     |
 |     |     |  24.500  |     |                            |                |     |
 |     |     |          |     |                            |                |     |
 |     |     |  25.500  |     | CAPOLINEA DI VAL BRUNA     | 8.00           |     |
 |     |     |          |     |                            |                | 1.0 |
 |     |     |          |     |                            |                |     |
 |_____|_____|__________|_____|____________________________|________________|_____|

)";
  // Drawn with every default: the small route, small_carte and the 22-letter destination.
  EXPECT_EQ(joined(small_papers().train_card), expected);
}

// The first slowdown lies between two stations; the second reaches into a
// station's area, so it is marked B and the legend says which station.
TEST(GeneratedPapers, DrawTheSlowdownOrderOfASmallRoute) {
  // The first slowdown, at 0.600, lies between ORIGINE at 0 and PASSO at 1500, so its place is
  // that pair of stations. The second starts at 2.900 and with its 200 metres reaches the station
  // at 3.000, so its place is that station alone and its prescription is B, which the legend
  // explains with the station's name. The unused rows stay drawn blank, and the legend's other
  // lines are fixed text, kept as they stand.
  constexpr std::string_view expected = R"(
                               Modulo M. 3
                           ORDINE DI RALLENTAMENTO
 ________________________________________________________________________________
  Linea  ORIGINE - CAPOLINEA DI VAL BRUNA

  Si ordina al macchinista del treno 2207 di effettuare i seguenti rallentamenti
  _______________________________________________________________________________
 |   |                            |Inizio dopo |          |         |            |
 | N.|      FRA LE STAZIONI       | il cippo   | Velocita'|Lunghezza|Prescrizioni|
 |   |   (o nelle Stazioni di)    |chilometrico|          |   metri | specifiche |
 |___|____________________________|____________|__________|_________|____________|
 |   |                            |            |          |         |            |
 | 1 | ORIGINE - PASSO            |     0.600  |    60    |   400   |            |
 |   |                            |            |          |         |            |
 | 2 | STAZIONE DI MEZZO VAL BRUNA|     2.900  |    30    |   200   |      B     |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |   |                            |            |          |         |            |
 |___|____________________________|____________|__________|_________|____________|

              Prescrizioni specifiche
 A - Da rispettare con tutto il treno (per i treni viaggiatori)
 B - Interessa anche la stazione di STAZIONE DI MEZZO VAL BRUNA
 D - Rallentamneto N. ... e N. ...  sono contigui
 C - Da rispettare dalle ore ....  alle ore ..... di tutti
     i giorni esclusi i seguenti:.........
)";
  EXPECT_EQ(joined(small_papers().slowdown_order), expected);
}

// Without a papers text, the cells it fills are blank and the station
// stands a minute.
TEST(GeneratedPapers, LeaveBlankWhatNoPapersTextGives) {
  // With an empty papers text there is no rango, so the title's rank cell is blank. There is also
  // no posto, so the Posto di Blocco 7 row and its blank row are gone, and the middle station's
  // row moves up from index 24 to 22 of the card.
  const std::vector<std::string> card = small_papers("").train_card;
  EXPECT_EQ(card.at(4),
            " |   TRENO n.2207    |                   da: ORIGINE               |              |");
  // Without sosta the station stands one minute, arriving at 7.51 for its 7.52 departure; without
  // recupero its recovery cell is blank.
  EXPECT_EQ(card.at(22),
            " |     |     |  ------  |     | STAZIONE DI MEZZO VAL BRUNA| 7.51      7.52 |     |");
}

TEST(GeneratedPapers, RefuseWhatDoesNotFitNamingItsRecord) {
  // Each case changes the papers text or the destination and names the fault it must raise: its
  // code, its whole message, and the line and column of the papers text it points to. That
  // position is empty for the destination, for PASSO's running speed and for the card's length.
  struct Case {
    std::string_view carte;
    std::string destination;
    PaperFaultCode code;
    std::string what;
    std::optional<LineColumn> at;
  };
  // Exactly the 22 characters of the title box's destination cell, so only the first case's added
  // S overflows it.
  const std::string fits = "CAPOLINEA DI VAL BRUNA";
  std::string many_places;
  // Five hundred places, each adding a row and its blank row as Posto di Blocco 7 does on the card
  // above, carry the card past the 1000 lines a paper may hold.
  for (int i = 0; i < 500; ++i) many_places += "posto, " + std::to_string(i) + ", P\n";
  const std::vector<Case> cases = {
      {"", "CAPOLINEA DI VAL BRUNAS", PaperFaultCode::text_too_wide,
       "the title box's destination: \"CAPOLINEA DI VAL BRUNAS\" is longer than its cell of 22 "
       "characters",
       std::nullopt},
      {"punto, 4000, Bivio Tersino, lato monte\n", fits, PaperFaultCode::text_too_wide,
       "\"Bivio Tersino, lato monte\" is longer than its cell of 22 characters", LineColumn{1, 14}},
      {"marcia, 12000, PASSO\n", fits, PaperFaultCode::text_too_wide,
       "the row of PASSO: \"12000\" is longer than its cell of 4 characters", std::nullopt},
      {"rango, R80\nrecupero, 0.5, STAZIONE DI MEZZO\n", fits, PaperFaultCode::unreadable_extras,
       "no station of the route and no place of this text is named \"STAZIONE DI MEZZO\"",
       LineColumn{2, 16}},
      {many_places, fits, PaperFaultCode::table_full,
       "the train card runs to 1035 lines; a paper holds at most 1000", std::nullopt},
  };
  // Every case must throw; reaching ADD_FAILURE means papers were drawn that should not fit.
  for (const Case& c : cases) {
    try {
      small_papers(c.carte, small_train(c.destination));
      ADD_FAILURE() << c.what;
    } catch (const PaperFault& fault) {
      // Each check carries the expected message, so a failing case can be told apart from the
      // others.
      EXPECT_EQ(fault.code(), c.code) << c.what;
      EXPECT_EQ(fault.what(), c.what);
      EXPECT_EQ(fault.where(), c.at) << c.what;
    }
  }
}

// A station name fills its cell of 27 characters on the card; one more is
// refused naming the station's slot.
TEST(GeneratedPapers, RefuseAStationNameLongerThanItsCell) {
  std::string train = small_train();
  // find meets the middle station first, because its record precedes the destination's, which ends
  // in the same words. Replacing the 9 characters of VAL BRUNA, and not the line break, gives the
  // name 28 characters.
  train.replace(train.find("VAL BRUNA\n"), 9, "VAL BRUNAS");
  try {
    // An empty papers text is used because small_carte's sosta and recupero give the middle
    // station's old name, which the route no longer has.
    small_papers("", train);
    ADD_FAILURE() << "a name of 28 characters fitted";
  } catch (const PaperFault& fault) {
    // Stations are counted from one, so the middle station, after ORIGINE and PASSO, is station 3.
    EXPECT_STREQ(fault.what(),
                 "station 3: \"STAZIONE DI MEZZO VAL BRUNAS\" is longer than its cell of 27 "
                 "characters");
  }
}

}  // namespace
}  // namespace tracciato

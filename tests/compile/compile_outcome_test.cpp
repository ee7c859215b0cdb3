/*
 * Tests compile_outcome, which runs a compile callable on a model and sorts its end into ran,
 * place_taken or no_track, with a stopped label, a stop message and an optional diagnostic. A run
 * that returns is judged by any fault it left in the model. A thrown errore for a taken track-mark
 * place and a thrown NoTrack become outcomes, and any other exception passes through.
 */
#include "compile/compile_outcome.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "compile/errors.h"
#include "model/error_record.h"

namespace tracciato {
namespace {

TEST(CompileOutcome, ACompileThatRunsToItsEndIsToldByItsRecordedFault) {
  ScenarioModel model;
  const CompileOutcome clean = compile_outcome(model, [] {});
  EXPECT_EQ(clean.end, CompileEnd::ran);
  EXPECT_EQ(clean.stopped, "");
  EXPECT_FALSE(clean.diagnostic);

  // The callable records the fault on the same model, so compile_outcome must read the model after
  // the call returns; its diagnostic must print exactly as diagnose(model) does.
  const CompileOutcome faulty =
      compile_outcome(model, [&] { record_fault(model, ErrorCode::too_many_stations); });
  EXPECT_EQ(faulty.end, CompileEnd::ran);
  ASSERT_TRUE(faulty.diagnostic);
  EXPECT_EQ(format_diagnostic(*faulty.diagnostic), format_diagnostic(*diagnose(model)));
}

TEST(CompileOutcome, ATakenPlaceIsToldByItsNumberAndTheRecordThatTookIt) {
  ScenarioModel model;
  const CompileOutcome outcome = compile_outcome(model, [] {
    // errore stops the callable with one note that has no source position; the outcome keeps both
    // the error number and that note.
    errore(ErrorCode::track_mark_place_taken, {{std::nullopt, "cell 1 holds a signboard"}});
  });
  EXPECT_EQ(outcome.end, CompileEnd::place_taken);
  EXPECT_EQ(outcome.stopped, std::to_string(number_of(ErrorCode::track_mark_place_taken)));
  EXPECT_EQ(outcome.stop_message, " Errore n. " + outcome.stopped);
  ASSERT_TRUE(outcome.diagnostic);
  EXPECT_EQ(outcome.diagnostic->code, number_of(ErrorCode::track_mark_place_taken));
  ASSERT_EQ(outcome.diagnostic->notes.size(), 1U);
  EXPECT_EQ(outcome.diagnostic->notes[0].message, "cell 1 holds a signboard");
}

TEST(CompileOutcome, NoTrackIsToldByTheFaultBeforeItOrElseByItsOwnWords) {
  ScenarioModel model;
  const CompileOutcome alone = compile_outcome(model, [] { throw NoTrack(); });
  EXPECT_EQ(alone.end, CompileEnd::no_track);
  EXPECT_EQ(alone.stopped, "no track");
  EXPECT_EQ(alone.stop_message, "no track to compile: the line description gave no cell 1");
  ASSERT_TRUE(alone.diagnostic);
  EXPECT_EQ(alone.diagnostic->message, alone.stop_message);

  // A fault recorded before NoTrack takes precedence: the diagnostic is that fault's, not the
  // no-track words.
  const CompileOutcome after_fault = compile_outcome(model, [&] {
    record_fault(model, ErrorCode::too_many_stations);
    throw NoTrack();
  });
  ASSERT_TRUE(after_fault.diagnostic);
  EXPECT_EQ(format_diagnostic(*after_fault.diagnostic), format_diagnostic(*diagnose(model)));
}

// std::length_error is neither handled stop, so it must reach the caller with its own type.
TEST(CompileOutcome, AnyOtherFailurePassesThrough) {
  ScenarioModel model;
  EXPECT_THROW(compile_outcome(model, [] { throw std::length_error("too long"); }),
               std::length_error);
}

}  // namespace
}  // namespace tracciato

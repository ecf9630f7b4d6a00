/*
 * Checks two carriers of a value that may be missing: Result, which holds a value or an error, and
 * Optional, which holds a value or nothing. Values are built, passed through a conversion and
 * queried at the end, which shows where an exception is stored, thrown or logged.
 */
#include "foundation/result/result.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "foundation/result/optional.h"

namespace zedivi {
namespace {

BOOST_DEFINE_ENUM_CLASS(Fruit, Apple, Pear)

TEST(Result, ADefaultBuiltOneRefusesEveryQuery) {
  const Result<int> unset;
  int value = 0;
  EXPECT_THROW(unset.TryUnwrap(value), ResultDefaultConstructorUsedException);
  // The condition is false, so the action would not run; the check for an unset result still comes
  // first.
  EXPECT_THROW(unset.DoIf(false, [](int) {}), ResultDefaultConstructorUsedException);
  EXPECT_THROW(unset.MapSafe([](int n) { return n; }), ResultDefaultConstructorUsedException);
  EXPECT_THROW(Result<void>().LogIfExceptionAndCondition(false), ResultDefaultConstructorUsedException);
}

TEST(Result, AnErrorTravelsUnchangedThroughConversions) {
  const Exception error = KeyNotFoundException("gone");
  // Map changes the type but skips the conversion on an error, so this throw is never reached.
  const auto failed = Result<int>::Err(error).Map([](int) -> std::string { throw std::logic_error("not called"); });
  EXPECT_EQ(failed.ForgetResult().Error(), error);
  EXPECT_EQ(failed.OrLazy([] { return "fallback"; }), "fallback");
  std::string text = "old";
  EXPECT_FALSE(failed.TryUnwrap(text));
  // A failed unwrap overwrites its target with the default value instead of leaving the old text.
  EXPECT_EQ(text, "");
}

TEST(Result, OnlyMapSafeCatchesWhatTheConversionThrows) {
  const auto parse = [](const std::string& text) { return std::stoi(text); };
  EXPECT_EQ(Result<std::string>::Ok("12").MapSafe(parse).Value(), 12);
  EXPECT_TRUE(Result<std::string>::Ok("x").MapSafe(parse).Error().Is<std::invalid_argument>());
  EXPECT_THROW(Result<std::string>::Ok("x").Map(parse), std::invalid_argument);
}

TEST(Result, LogsOnlyTheErrorsThatPassTheCondition) {
  int logged = 0;
  const auto listening = ListenToLog([&](const LogLine&) { ++logged; });
  const auto failed = Result<int>::Err(Exception("broken"));
  Result<int>::Ok(1).LogIfException();
  failed.LogIfExceptionAndCondition([](const Exception& e) { return e.Is<KeyNotFoundException>(); });
  EXPECT_EQ(logged, 0);
  EXPECT_TRUE(failed.LogIfException().IsErr());
  EXPECT_EQ(logged, 1);
}

TEST(Optional, ZeroCountsAsAbsentExceptThroughOf) {
  EXPECT_TRUE(Optionals::Of(false).HasValue);
  // A try block in place of EXPECT_THROW, so that the error's ParamName can be read.
  try {
    (void)Optionals::Of(std::shared_ptr<int>());
    ADD_FAILURE() << "a null value was taken";
  } catch (const ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName, "val");
  }
  // Apple is the first enumerator and so has the value 0, which OfNullable treats as nothing. An
  // empty string is not such a zero.
  EXPECT_FALSE(Optionals::OfNullable(Fruit::Apple).HasValue);
  EXPECT_TRUE(Optionals::OfNullable(std::string()).HasValue);
  // The conversion gives false, and that zero leaves an empty Optional.
  EXPECT_FALSE(Optionals::Of(3).Select([](int n) { return n > 5; }).HasValue);
  const std::vector numbers{0, 4, 6};
  // The leading 0 makes the answer empty; the search does not go on to 4 unless a condition skips
  // the 0.
  EXPECT_FALSE(OptionalEnumerableExtension::FirstOptional(numbers).HasValue);
  EXPECT_EQ(OptionalEnumerableExtension::FirstOptional(numbers, [](int n) { return n > 1; }), Optionals::Of(4));
}

TEST(Optional, HasATextForm) {
  EXPECT_EQ(EmptyOptional<int>::Instance.ToString(), "Optional is Empty");
  EXPECT_EQ(Optionals::Of(true).ToString(), "True");
  EXPECT_EQ(Optionals::Of(Fruit::Pear).ToString(), "Pear");
}

}  // namespace
}  // namespace zedivi

/*
 * Keeps one stored answer per source and combines those given into a single yes or no, worked out
 * afresh from the preferences at each hand-over.
 */
#include "platform/consent_answers.h"

#include "engine/data/preferences.h"
#include "platform/ad_mediation.h"
#include "platform/attribution.h"

namespace pan {
namespace {

IntPref AnswerPref(ConsentSource source) { return IntPref(fmt::format("consent_{}", EnumName(source))); }

}  // namespace

void RecordConsent(ConsentSource source, bool consents) {
  AnswerPref(source).Set(consents);
  HandOverConsent();
}

std::optional<bool> ConsentFrom(ConsentSource source) {
  const IntPref answer = AnswerPref(source);
  return answer.Has() ? std::optional(answer.Get() == 1) : std::nullopt;
}

void HandOverConsent() {
  std::optional<bool> consents;
  for (const ConsentSource source : ListEnum(ConsentSource{}).values) {
    // A source without an answer is skipped, not counted as a no: yes, none, yes gives true, while
    // a single no gives false whatever follows.
    if (const std::optional<bool> answer = ConsentFrom(source)) consents = consents.value_or(true) && *answer;
  }
  if (!consents) return;
  AdMediation::Get().SetUserConsent(*consents);
  Attribution::Get().SetUserConsent(*consents);
}

}  // namespace pan

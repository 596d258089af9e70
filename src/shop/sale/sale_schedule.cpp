/*
 * Walks the player's tier through its origin window and two sales, or on to the next tier once
 * something in the own tier was bought. Progress lives in the preferences as a stamp and a bought
 * mark for each product, which a fresh Planner reads on each PlanSale call. Planning also writes
 * stamps, so a call is not a mere query. IsLive judges whichever stage last set the offer's stamp
 * and life, so RestartIfStale has to run before it.
 */
#include "shop/sale/sale_schedule.h"

#include <algorithm>
#include <cmath>

#include "core/time/time_stamp.h"
#include "shop/iap_pack_helper.h"

namespace pan {
namespace {

double Life(const std::string& productId) { return IAPPackHelper::GetPackLifeTime(productId); }

bool Bought(const std::string& productId) { return prefs::SaleBought(productId).Get() != 0; }

bool AnyBought(const SaleTiers& tiers, int tierIndex) {
  return Bought(tiers.origin.at(tierIndex)) || Bought(tiers.level1.at(tierIndex)) || Bought(tiers.level2.at(tierIndex));
}

/// Works on the offer's stamp and life, as the stage being looked at.
class Planner {
 public:
  Planner(const SaleTiers& tiers, int packTier, double now) : tiers(tiers), packTier(packTier), now(now) {}

  // A showing that ended within the cycle keeps its stamp, so the plan passes on to the next
  // stage. With tier 3, nothing bought and lives of 100 s, the cycle is 300 s: an origin stamped
  // 150 s ago is over but not stale, and after 300 s it starts again.
  void RestartIfStale(const std::string& productId) {
    offer.stamp = prefs::SaleStamp(productId).Get();
    if (offer.stamp == 0 || TimeStamp::Since(offer.stamp, now) > SaleCycleTime(tiers, packTier)) {
      Stamp(productId);
    }
    offer.life = Life(productId);
  }

  void Restart(const std::string& productId) {
    Stamp(productId);
    offer.life = Life(productId);
  }

  // The button counts from the stamp as stored, which the product's panel reads, so that both show one time.
  void Stamp(const std::string& productId) {
    prefs::SaleStamp(productId).Set(TimeStamp::ToStored(now));
    offer.stamp = prefs::SaleStamp(productId).Get();
  }

  bool IsLive() const { return TimeStamp::Since(offer.stamp, now) < offer.life; }

  // The look flags are only ever set, so a second call in one plan shows both looks, while pack,
  // countdown and index follow the later call.
  void Offer(const std::string& productId, int look, int index) {
    offer.pack = productId;
    (look == SaleOffer::kOriginLook ? offer.showsOriginLook : offer.showsSaleLook) = true;
    offer.countdownLook = look;
    offer.index = index;
  }

  void EndNextTier() {
    offer.hidesCountdown = true;
    offer.pack.clear();
  }

  SaleOffer Plan() {
    if (packTier < 1) return offer;
    const int own = packTier - 1;
    const int top = 2;
    offer.stamp = prefs::SaleStamp(tiers.origin.at(own)).Get();
    offer.life = Life(tiers.origin.at(own));

    // Whatever the player's tier, a purchase at the top starts the player's own chain again.
    if (AnyBought(tiers, top)) {
      // Left in place, these marks would restart the chain on every plan. The zero stamps below
      // count as stale, so each sale starts afresh when its turn comes.
      for (int stage = 0; stage < 3; ++stage) prefs::SaleBought(tiers.Product(stage, top)).Set(0);
      Restart(tiers.origin.at(own));
      prefs::SaleStamp(tiers.level1.at(own)).Set(0);
      prefs::SaleStamp(tiers.level2.at(own)).Set(0);
      Offer(tiers.origin.at(own), SaleOffer::kSaleLook, 0);
      return offer;
    }

    RestartIfStale(tiers.origin.at(own));
    if (IsLive()) {
      Offer(tiers.origin.at(own), SaleOffer::kOriginLook, 0);
      if (prefs::kShowXYZ.Get() == 1) {
        Restart(tiers.level2.at(own));
        Offer(tiers.level2.at(own), SaleOffer::kSaleLook, 2);
      }
      return offer;
    }

    if (!AnyBought(tiers, own)) {
      RestartIfStale(tiers.level1.at(own));
      if (IsLive()) {
        Offer(tiers.level1.at(own), SaleOffer::kSaleLook, 1);
        return offer;
      }
      RestartIfStale(tiers.level2.at(own));
      // The last stage renews itself, so a player who has bought nothing in the own tier is not
      // left without an offer.
      if (!IsLive()) Restart(tiers.level2.at(own));
      Offer(tiers.level2.at(own), SaleOffer::kSaleLook, 2);
      if (tiers.level2.at(own) == kShowBothMarker) prefs::kShowXYZ.Set(1);
      return offer;
    }

    // The top tier's purchases were dealt with above, so there is a next tier here.
    const int next = packTier;
    RestartIfStale(tiers.origin.at(next));
    if (IsLive()) {
      Offer(tiers.origin.at(next), SaleOffer::kOriginLook, 3);
      return offer;
    }
    if (AnyBought(tiers, next)) {
      EndNextTier();
      return offer;
    }
    for (int stage = 1; stage <= 2; ++stage) {
      RestartIfStale(tiers.Product(stage, next));
      if (IsLive()) {
        Offer(tiers.Product(stage, next), SaleOffer::kSaleLook, 3 + stage);
        return offer;
      }
    }
    EndNextTier();
    return offer;
  }

 private:
  const SaleTiers& tiers;
  int packTier;
  double now;
  SaleOffer offer;
};

}  // namespace

const std::string& SaleTiers::Product(int stage, int tierIndex) const {
  switch (stage) {
    case 0: return origin.at(tierIndex);
    case 1: return level1.at(tierIndex);
    default: return level2.at(tierIndex);
  }
}

double SaleOffer::SecondsLeft(double now) const { return SaleSecondsLeft(stamp, life, now); }

double SaleSecondsLeft(float stamp, double life, double now) {
  // A float near 800,000,000 moves in steps of 64, so a stored stamp may lie a little ahead of
  // now. A life of 3600 with -20 s elapsed would give 3620, which the inner min cuts to 3600.
  return std::max(0.0, std::min(life, life - TimeStamp::Since(stamp, now)));
}

double SaleCycleTime(const SaleTiers& tiers, int packTier) {
  // The clamp lets tier 0 count as tier 1 instead of indexing at -1.
  const int own = std::clamp(packTier, 1, 3) - 1;
  const int next = own + 1;
  double cycle = Life(tiers.origin.at(own));
  if (own <= 1) cycle += Life(tiers.origin.at(next));
  // A tier with a purchase adds no sale stages: for packTier 1, lives of 100 s and a purchase in
  // the own tier only, the sum is 100 + 100 + 200 = 400.
  if (!AnyBought(tiers, own)) cycle += Life(tiers.level1.at(own)) + Life(tiers.level2.at(own));
  if (own <= 1 && !AnyBought(tiers, next)) cycle += Life(tiers.level1.at(next)) + Life(tiers.level2.at(next));
  return cycle;
}

SaleOffer PlanSale(const SaleTiers& tiers, int packTier, double now) { return Planner(tiers, packTier, now).Plan(); }

}  // namespace pan

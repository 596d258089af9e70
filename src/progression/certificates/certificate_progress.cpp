/*
 * Compares what the player has earned in a restaurant with what it offers, and hands out its
 * certificate record.
 */
#include "progression/certificates/certificate_progress.h"

#include "core/player/data_controller.h"

namespace pan {

bool HasAllKeys(int resID) {
  DataController& data = *DataController::instance;
  return data.GetRestaurantKeyGranted(resID) >= data.GetTotalLevelsPerRestaurant(resID);
}

bool HasAllStars(int resID) {
  DataController& data = *DataController::instance;
  return data.GetTotalStageGranted(resID) >= kStagesPerLevel * data.GetTotalLevelsPerRestaurant(resID);
}

// Returns the stored record itself, so a caller's changes reach the game data. The reward list
// must not be empty, because back() needs a last entry.
CertificateData& CertificateOf(int resID) {
  CertificateData& record = DataController::instance->gameData.GetCertificateDataAtRes(resID);
  if (record.rewardRecord.back() == 1) record.isCompletedCertificate = true;
  return record;
}

}  // namespace pan

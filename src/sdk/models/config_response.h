#pragma once

#include <string>

#include "engine/base/fields.h"

namespace pan::sdk {

enum class Environment { Production, Development };
ENUM_NAMES(Environment, Production, Development);

/// The base address of each server role.
struct DomainConfig {
  std::string game;
  std::string qbxProd;
  std::string qbxDev;
  std::string sso;
  std::string ads;
  std::string qbxAnalytic;
  std::string qbxSessionTime;
  FIELDS(game, qbxProd, qbxDev, sso, ads, qbxAnalytic, qbxSessionTime)
};

/// The SDK's remote configuration.
struct ConfigResponse {
  Environment environment = Environment::Production;
  /// For the game; the SDK does not read it.
  std::string data;
  bool enableLogError = false;
  DomainConfig domains;
  /// The sender's periods, in milliseconds.
  int backgroundInterval = 2000;
  int backgroundIntervalMax = 5000;
  FIELDS(environment, data, enableLogError, domains, backgroundInterval, backgroundIntervalMax)
};

}  // namespace pan::sdk

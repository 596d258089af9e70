#pragma once

#include <string>

#include "sdk/models/config_response.h"

namespace pan::sdk {

/// The settings' "QBXServers": where the backend is until its configuration says otherwise.
struct ServerSettings : DomainConfig {
  using BaseRecord = DomainConfig;

  std::string config;
  /// A service whose "/json" tells the device's country.
  std::string ipInfo;
  FIELDS(config, ipInfo)
};

enum class Role { QBX, SSO, Game, Ads, Analytic, SessionTime };

/// Picks the paths of the login and the event log. Their bodies are MessagePack either way.
enum class RequestContentType { Json, MessagePack };

/// The address of each server role. Requests carry the access token, so a base is taken only if it is HTTPS, or HTTP
/// on this machine. A role without a base gives addresses that fail without opening a socket.
class DomainHelper {
 public:
  static void LoadSettings();

  /// Replaces the bases that `domains` gives. They become active with the next `SetDomain(environment)`.
  static void SetDomain(const DomainConfig& domains);
  /// In development one server has every role. An unknown environment changes nothing.
  static void SetDomain(Environment environment);

  static std::string FormatUrl(Role role, std::string_view api);
  static std::string GetConfigUrl();
  static std::string GetIpInfoUrl();
  static std::string GetLoginUrl(RequestContentType contentType);
  static std::string GetLogEventUrl(RequestContentType contentType);

  static bool IsTrustworthy(std::string_view base);
};

}  // namespace pan::sdk

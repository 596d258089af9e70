/*
 * Keeps two sets of server addresses: the bases taken so far, and the active one of each role,
 * copied from them when SetDomain is given an environment. Role addresses are built from the
 * active set, so a new base has no effect on them before that copy. The config and country
 * addresses are read from the bases directly.
 */
#include "sdk/core/domain_helper.h"

#include "engine/base/per_run.h"
#include "engine/net/url.h"
#include "platform/settings.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

PerRun<ServerSettings> bases;
PerRun<std::map<Role, std::string>> active;

// An empty or refused offer leaves the old base in place. Trailing slashes are cut because the
// paths added later begin with one.
void Adopt(std::string& base, std::string_view offered) {
  if (offered.empty()) return;
  if (!DomainHelper::IsTrustworthy(offered)) return LogUtil::LogWarning("Ignoring {:?}: not an HTTPS address", offered);
  base = offered.substr(0, offered.find_last_not_of('/') + 1);
}

}  // namespace

bool DomainHelper::IsTrustworthy(std::string_view base) {
  if (!IsWebAddress(base)) return false;
  if (base.starts_with("https://")) return true;
  for (const std::string_view loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (!base.starts_with(loopback)) continue;
    // After the loopback name there may be nothing, a path or a port. The prefix alone would also
    // match a longer host name that merely begins with localhost.
    const std::string_view rest = base.substr(loopback.size());
    const std::string_view port = rest.substr(0, rest.find('/'));
    return port.empty() || (port.starts_with(':') && ParseNumber<uint16_t>(port.substr(1)));
  }
  return false;
}

void DomainHelper::LoadSettings() {
  const auto settings = Settings::Get().Section<ServerSettings>("QBXServers");
  SetDomain(settings);
  Adopt(bases->config, settings.config);
  bases->ipInfo = settings.ipInfo;  // It gets no token, so plain HTTP will do.
}

void DomainHelper::SetDomain(const DomainConfig& domains) {
  Adopt(bases->game, domains.game);
  Adopt(bases->qbxProd, domains.qbxProd);
  Adopt(bases->qbxDev, domains.qbxDev);
  Adopt(bases->sso, domains.sso);
  Adopt(bases->ads, domains.ads);
  Adopt(bases->qbxAnalytic, domains.qbxAnalytic);
  Adopt(bases->qbxSessionTime, domains.qbxSessionTime);
}

void DomainHelper::SetDomain(Environment environment) {
  // Returns before the active set is assigned, so the current addresses stay.
  if (environment != Environment::Production && environment != Environment::Development) return;
  *active = {
      {Role::QBX, bases->qbxProd},
      {Role::SSO, bases->sso},
      {Role::Game, bases->game},
      {Role::Ads, bases->ads},
      {Role::Analytic, bases->qbxAnalytic},
      {Role::SessionTime, bases->qbxSessionTime},
  };
  if (environment == Environment::Development) {
    for (auto& [role, base] : *active) base = bases->qbxDev;
  }
}

// For a role that was not set, the map's operator[] supplies an empty base, and the result is the
// bare path.
std::string DomainHelper::FormatUrl(Role role, std::string_view api) { return (*active)[role] + std::string(api); }

std::string DomainHelper::GetConfigUrl() { return bases->config + "/api/config"; }

std::string DomainHelper::GetIpInfoUrl() { return bases->ipInfo + "/json"; }

std::string DomainHelper::GetLoginUrl(RequestContentType contentType) {
  const bool packed = contentType == RequestContentType::MessagePack;
  return FormatUrl(Role::SSO, packed ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl(RequestContentType contentType) {
  const bool packed = contentType == RequestContentType::MessagePack;
  return FormatUrl(Role::Analytic, packed ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

}  // namespace pan::sdk

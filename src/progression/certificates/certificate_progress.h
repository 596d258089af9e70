/// How far a restaurant is on the way to its certificate.
#pragma once

namespace pan {

struct CertificateData;

/// Every key earns the certificate, and every star the right to save a picture of it.
bool HasAllKeys(int resID);
bool HasAllStars(int resID);

/// The restaurant's record, marked as completed when it was passed before there were certificates.
CertificateData& CertificateOf(int resID);

}  // namespace pan

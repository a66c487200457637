#pragma once

#include <memory>
#include <string>

#include <openssl/x509.h>

namespace test {

/// A new key and a certificate for one IP address, valid from an hour ago for a day.
class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::string& address);

    X509* x509() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    std::string pem() const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
    std::unique_ptr<X509, void (*)(X509*)> certificate_;
};

}  // namespace test

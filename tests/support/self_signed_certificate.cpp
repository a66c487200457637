/*
 * Makes a fresh P-256 key and an X.509 certificate for one IP address signed with it, and writes
 * the certificate out as PEM text.
 */
#include "support/self_signed_certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace test {
namespace {

constexpr long kHour = 3600;

void addExtension(X509* certificate, int id, const std::string& value) {
    X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str());
    // Adds a copy at the end, so the original is still to be freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& address)
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free),
      certificate_(X509_new(), X509_free) {
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 24 * kHour);
    X509_NAME* const name = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(address.c_str()), -1, -1, 0);
    // The issuer equals the subject, as the certificate vouches for itself.
    X509_set_issuer_name(x509(), name);
    X509_set_pubkey(x509(), key());
    addExtension(x509(), NID_basic_constraints, "critical,CA:TRUE");
    // Clients match an IP address against this extension.
    addExtension(x509(), NID_subject_alt_name, "IP:" + address);
    // Comes last, because the signature covers every field set above.
    X509_sign(x509(), key(), EVP_sha256());
}

std::string SelfSignedCertificate::pem() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), x509());
    char* text = nullptr;
    // `text` points into the BIO's own buffer, so it is copied before `memory` is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace test

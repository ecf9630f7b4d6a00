/*
 * Makes a short-lived TLS identity in memory with OpenSSL, a P-256 key and a certificate signed by
 * that same key, and returns both as PEM text.
 */
#include "loopback_test.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace zedivi::standin {
namespace {

std::string Pem(const Function<void(BIO*)>& write) {
  const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
  write(memory.get());
  char* text = nullptr;
  // The pointer leads into the buffer's own memory, so the text is copied out before the buffer is
  // freed on return.
  const long size = BIO_get_mem_data(memory.get(), &text);
  return std::string(text, size);
}

}  // namespace

TlsIdentity LoopbackTest::SelfSigned() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from an hour ago to an hour ahead, by the real clock.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("Test"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate requires.
  X509_set_issuer_name(certificate, name);
  // The address is the only alternative name, so a client that connects to "localhost" finds no
  // match.
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, address, -1);
  // X509_add_ext stores a copy, so this one still has to be freed.
  X509_EXTENSION_free(address);
  X509_sign(certificate, key.get(), EVP_sha256());
  return {Pem([&](BIO* out) { PEM_write_bio_X509(out, certificate); }),
          Pem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); })};
}

}  // namespace zedivi::standin

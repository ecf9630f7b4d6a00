#pragma once

// Only the files of this folder that digest, encrypt or secure a socket include this header, before any other that
// calls the library.
#include <openssl/conf.h>
#include <openssl/dh.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace zedivi::inline engine {

/// Each function of the encryption library that the engine calls, its TLS streams included.
// clang-format off
#define ZEDIVI_OPENSSL_FUNCTIONS(X)                                                                                \
  X(ERR_clear_error) X(ERR_get_error) X(ERR_lib_error_string) X(ERR_peek_error) X(ERR_peek_last_error)             \
  X(ERR_reason_error_string)                                                                                       \
  X(EVP_EncodeBlock) X(EVP_DecodeBlock) X(EVP_Digest) X(EVP_MD_get_size) X(EVP_md5) X(EVP_sha256)                  \
  X(EVP_aes_128_cbc) X(EVP_aes_192_cbc) X(EVP_aes_256_cbc) X(EVP_CIPHER_CTX_new) X(EVP_CIPHER_CTX_free)           \
  X(EVP_CipherInit_ex) X(EVP_CipherUpdate) X(EVP_CipherFinal_ex) X(EVP_PKEY_free)                                  \
  X(BIO_ctrl) X(BIO_ctrl_pending) X(BIO_free) X(BIO_new_bio_pair) X(BIO_new_mem_buf) X(BIO_read) X(BIO_write)      \
  X(PEM_read_bio_PrivateKey) X(PEM_read_bio_X509) X(PEM_read_bio_X509_AUX) X(d2i_PrivateKey_bio)                   \
  X(X509_free) X(X509_VERIFY_PARAM_set1_ip_asc)                                                                    \
  X(TLS_method) X(TLS_client_method) X(TLS_server_method)                                                          \
  X(SSL_CTX_new) X(SSL_CTX_free) X(SSL_CTX_ctrl) X(SSL_CTX_set_options) X(SSL_CTX_set_verify)                      \
  X(SSL_CTX_get_verify_callback) X(SSL_CTX_set_default_verify_paths) X(SSL_CTX_get_default_passwd_cb)              \
  X(SSL_CTX_get_default_passwd_cb_userdata) X(SSL_CTX_set_default_passwd_cb_userdata) X(SSL_CTX_get_ex_data)       \
  X(SSL_CTX_set_ex_data) X(SSL_CTX_use_certificate) X(SSL_CTX_use_PrivateKey)                                      \
  X(SSL_new) X(SSL_free) X(SSL_ctrl) X(SSL_set_bio) X(SSL_get0_param) X(SSL_set1_host) X(SSL_get_ex_data)          \
  X(SSL_set_ex_data) X(SSL_connect) X(SSL_accept) X(SSL_read) X(SSL_write) X(SSL_get_error) X(SSL_get_shutdown)
// clang-format on

/// The encryption library, which is opened on first use so that a game that never needs it never loads it. A member
/// has the name of its function and an underscore, since the names alone stand for the calls through it (see below).
struct OpenSslLibrary {
// The argument is a name, pasted and declared, which parentheses would break.
#define ZEDIVI_OPENSSL_MEMBER(name) decltype(&::name) name##_;  // NOLINT(bugprone-macro-parentheses)
  ZEDIVI_OPENSSL_FUNCTIONS(ZEDIVI_OPENSSL_MEMBER)
#undef ZEDIVI_OPENSSL_MEMBER
};

/// What a digest, a cipher or a secure connection fails with when the library is not there.
inline constexpr const char* kOpenSslMissing = "The encryption library is missing";

/// Opens the library on the first call, from any thread; null when it cannot be, which is logged once.
const OpenSslLibrary* OpenSsl();

/// Calls one function of the opened library with the parameters of the function it stands for. Nothing may call it
/// before `OpenSsl()` has been seen to succeed.
template <typename Function, Function OpenSslLibrary::* member>
struct OpenSslCall;
template <typename Result, typename... Parameters, Result (*OpenSslLibrary::*member)(Parameters...)>
struct OpenSslCall<Result (*)(Parameters...), member> {
  using Pointer = Result (*)(Parameters...);
  Result operator()(Parameters... parameters) const { return (OpenSsl()->*member)(parameters...); }
  /// The function itself, where one is kept, as a deleter is.
  operator Pointer() const { return OpenSsl()->*member; }
};

}  // namespace zedivi::inline engine

// From here on the library's own names stand for the calls through the table, in the engine's code and in the TLS
// streams of the network library alike, which call them as global functions.
#define ZEDIVI_OPENSSL_CALL(name) \
  inline constexpr zedivi::OpenSslCall<decltype(&::name), &zedivi::OpenSslLibrary::name##_> zedivi_openssl_##name{};
ZEDIVI_OPENSSL_FUNCTIONS(ZEDIVI_OPENSSL_CALL)
#undef ZEDIVI_OPENSSL_CALL

#define ERR_clear_error zedivi_openssl_ERR_clear_error
#define ERR_get_error zedivi_openssl_ERR_get_error
#define ERR_lib_error_string zedivi_openssl_ERR_lib_error_string
#define ERR_peek_error zedivi_openssl_ERR_peek_error
#define ERR_peek_last_error zedivi_openssl_ERR_peek_last_error
#define ERR_reason_error_string zedivi_openssl_ERR_reason_error_string
#define EVP_EncodeBlock zedivi_openssl_EVP_EncodeBlock
#define EVP_DecodeBlock zedivi_openssl_EVP_DecodeBlock
#define EVP_Digest zedivi_openssl_EVP_Digest
#define EVP_MD_get_size zedivi_openssl_EVP_MD_get_size
#define EVP_md5 zedivi_openssl_EVP_md5
#define EVP_sha256 zedivi_openssl_EVP_sha256
#define EVP_aes_128_cbc zedivi_openssl_EVP_aes_128_cbc
#define EVP_aes_192_cbc zedivi_openssl_EVP_aes_192_cbc
#define EVP_aes_256_cbc zedivi_openssl_EVP_aes_256_cbc
#define EVP_CIPHER_CTX_new zedivi_openssl_EVP_CIPHER_CTX_new
#define EVP_CIPHER_CTX_free zedivi_openssl_EVP_CIPHER_CTX_free
#define EVP_CipherInit_ex zedivi_openssl_EVP_CipherInit_ex
#define EVP_CipherUpdate zedivi_openssl_EVP_CipherUpdate
#define EVP_CipherFinal_ex zedivi_openssl_EVP_CipherFinal_ex
#define EVP_PKEY_free zedivi_openssl_EVP_PKEY_free
#define BIO_ctrl zedivi_openssl_BIO_ctrl
#define BIO_ctrl_pending zedivi_openssl_BIO_ctrl_pending
#define BIO_free zedivi_openssl_BIO_free
#define BIO_new_bio_pair zedivi_openssl_BIO_new_bio_pair
#define BIO_new_mem_buf zedivi_openssl_BIO_new_mem_buf
#define BIO_read zedivi_openssl_BIO_read
#define BIO_write zedivi_openssl_BIO_write
#define PEM_read_bio_PrivateKey zedivi_openssl_PEM_read_bio_PrivateKey
#define PEM_read_bio_X509 zedivi_openssl_PEM_read_bio_X509
#define PEM_read_bio_X509_AUX zedivi_openssl_PEM_read_bio_X509_AUX
#define d2i_PrivateKey_bio zedivi_openssl_d2i_PrivateKey_bio
#define X509_free zedivi_openssl_X509_free
#define X509_VERIFY_PARAM_set1_ip_asc zedivi_openssl_X509_VERIFY_PARAM_set1_ip_asc
#define TLS_method zedivi_openssl_TLS_method
#define TLS_client_method zedivi_openssl_TLS_client_method
#define TLS_server_method zedivi_openssl_TLS_server_method
#define SSL_CTX_new zedivi_openssl_SSL_CTX_new
#define SSL_CTX_free zedivi_openssl_SSL_CTX_free
#define SSL_CTX_ctrl zedivi_openssl_SSL_CTX_ctrl
#define SSL_CTX_set_options zedivi_openssl_SSL_CTX_set_options
#define SSL_CTX_set_verify zedivi_openssl_SSL_CTX_set_verify
#define SSL_CTX_get_verify_callback zedivi_openssl_SSL_CTX_get_verify_callback
#define SSL_CTX_set_default_verify_paths zedivi_openssl_SSL_CTX_set_default_verify_paths
#define SSL_CTX_get_default_passwd_cb zedivi_openssl_SSL_CTX_get_default_passwd_cb
#define SSL_CTX_get_default_passwd_cb_userdata zedivi_openssl_SSL_CTX_get_default_passwd_cb_userdata
#define SSL_CTX_set_default_passwd_cb_userdata zedivi_openssl_SSL_CTX_set_default_passwd_cb_userdata
#define SSL_CTX_get_ex_data zedivi_openssl_SSL_CTX_get_ex_data
#define SSL_CTX_set_ex_data zedivi_openssl_SSL_CTX_set_ex_data
#define SSL_CTX_use_certificate zedivi_openssl_SSL_CTX_use_certificate
#define SSL_CTX_use_PrivateKey zedivi_openssl_SSL_CTX_use_PrivateKey
#define SSL_new zedivi_openssl_SSL_new
#define SSL_free zedivi_openssl_SSL_free
#define SSL_ctrl zedivi_openssl_SSL_ctrl
#define SSL_set_bio zedivi_openssl_SSL_set_bio
#define SSL_get0_param zedivi_openssl_SSL_get0_param
#define SSL_set1_host zedivi_openssl_SSL_set1_host
#define SSL_get_ex_data zedivi_openssl_SSL_get_ex_data
#define SSL_set_ex_data zedivi_openssl_SSL_set_ex_data
#define SSL_connect zedivi_openssl_SSL_connect
#define SSL_accept zedivi_openssl_SSL_accept
#define SSL_read zedivi_openssl_SSL_read
#define SSL_write zedivi_openssl_SSL_write
#define SSL_get_error zedivi_openssl_SSL_get_error
#define SSL_get_shutdown zedivi_openssl_SSL_get_shutdown

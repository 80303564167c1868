#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace test {

// A self-signed certificate for 127.0.0.1 (an EC P-256 key), made when the object is created,
// with its PEM file for clients that must trust it.
class TestCertificate {
public:
    TestCertificate() : m_key(EVP_EC_gen("P-256"), &EVP_PKEY_free), m_cert(X509_new(), &X509_free) {
        X509* const cert = m_cert.get();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, m_key.get());
        X509_NAME* const name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                   0);
        X509_set_issuer_name(cert, name);
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        X509_sign(cert, m_key.get(), EVP_sha256());
        m_pemPath = m_folder.path() / "test-ca.pem";
        if (std::FILE* const file = std::fopen(m_pemPath.c_str(), "wb")) {
            PEM_write_X509(file, cert);
            std::fclose(file);
        }
    }

    X509* cert() const { return m_cert.get(); }
    EVP_PKEY* key() const { return m_key.get(); }
    // The certificate as a CA file.
    std::string pemPath() const { return m_pemPath.string(); }

private:
    void AddExtension(const int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, m_cert.get(), m_cert.get(), nullptr, nullptr, 0);
        X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(m_cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }

    TempFolder m_folder;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
    std::unique_ptr<X509, decltype(&X509_free)> m_cert;
    std::filesystem::path m_pemPath;
};

// An HTTPS server with a fresh test certificate on an ephemeral loopback port, answering GETs of
// its paths on a thread of its own until stopped or destroyed.
class LocalHttpsServer {
public:
    LocalHttpsServer() : m_server(m_certificate.cert(), m_certificate.key()) {}
    ~LocalHttpsServer() { Stop(); }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    httplib::SSLServer& server() { return m_server; }
    const TestCertificate& certificate() const { return m_certificate; }

    // Call after adding the handlers.
    void Start() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Stop only works once the accept loop runs.
        while (!m_server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    int port() const { return m_port; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    TestCertificate m_certificate;
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace test

#pragma once
// Where a workstation finds the database server the workstations share, and how it signs in to it (the
// clerk's own sign-in to the program stays the program's). medicare.conf names it (see DataFolder.h).
#include <string>

namespace db {

struct ServerAddress {
    std::string host;     // a name or address; a path is a folder of the server's local socket
    int port = 5432;
    std::string database; // the one database that holds the seven as schemas
    std::string user;
    std::string password; // empty: none, or the client library's password file
    std::string sslMode;  // the client library's sslmode (require, verify-full, ...); empty: its default
    std::string sslRootCertificate; // the certificate authorities' file that verify-ca and verify-full check the
                                    // server's certificate against; empty: the client library's own place
    int connectSeconds = 10;

    // "Server=host;Port=5432;Database=name;Server User=user": what the connection shows of itself
    // (never the password; no user when none is named).
    std::string Describe() const {
        return "Server=" + host + ";Port=" + std::to_string(port) + ";Database=" + database +
               (user.empty() ? "" : ";Server User=" + user);
    }
};

} // namespace db

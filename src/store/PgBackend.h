#pragma once
// Internal to the store: a data file kept in a PostgreSQL database, reached
// through libpq. The only header that names the server's client library is
// the implementation's own.
#include <memory>
#include <string>
#include <string_view>

#include "store/Backend.h"

namespace rudoru21::store::detail {

// "postgresql://..." or "postgres://...": a data file on a server.
bool IsServerUri(std::string_view path);

// The URI without a password, for messages.
std::string UriForMessages(std::string_view uri);

// Whether the URI carries a password (in its user part or as a parameter).
bool UriCarriesPassword(std::string_view uri);

// Connects to the database `uri` names and takes the open lock of the data
// (a shared advisory lock; exclusive for an exclusive open). The password
// comes from libpq's password file or environment: a URI that carries one is
// refused (3051). Raises 3024 when the database does not exist, 3031 when the
// server refuses the login, 3045 when the data is held (exclusively, or at
// all for an exclusive open), 3343 when it holds no data file of ours, 3051
// when the server cannot be reached.
std::unique_ptr<Connection> ConnectToServer(const std::string& uri, bool exclusive, bool readOnly, int busyTimeoutMs);

// Makes a new data file in the existing, empty database `uri` names (its
// value types and the table MSysInfo) and keeps it open exclusively. Raises
// 3204 when the database already holds one.
std::unique_ptr<Connection> CreateOnServer(const std::string& uri);

// The SQL of a script written for the file engine, for the server: column
// types by the store's names become the server's domains of the same value
// rules, an auto-number key becomes an identity column, and a table without
// one gets the hidden key column "rowid" (last, so that rows copied by
// position keep their places).
std::string ServerSchemaScript(std::string_view script);

// SQL for the server: "?" parameters become $1, $2, ...; quoted names are
// written in lower case, as the server keeps unquoted ones.
std::string ServerSql(std::string_view sql, int* parameterCount = nullptr);

}  // namespace rudoru21::store::detail

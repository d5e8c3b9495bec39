#pragma once

#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariant>

/// The user's key/value preferences: what must survive a restart but is no secret. They live in one INI file
/// under the XDG config folder, so `XDG_CONFIG_HOME` isolates a run. Every read goes to the file's current
/// values and every write reaches the disk before the call returns: the app may be killed on site at any moment.
namespace Vontarel::App {

/// The keys, as every version of the app has stored them. Older versions pass over keys they do not know.
namespace PreferenceKeys {
inline const QString AuthToken = QStringLiteral("AuthToken");
inline const QString AuthTokenExpiry = QStringLiteral("AuthTokenExpiryKey");
/// A digest of the token that the last sign-in kept: which token belongs to the stored user.
inline const QString AuthTokenDigest = QStringLiteral("AuthTokenDigestKey");
inline const QString UserInfo = QStringLiteral("UserInfoKey");
inline const QString UserCompanies = QStringLiteral("UserCompaniesKey");
inline const QString UserCompanyAccounts = QStringLiteral("UserCompanyAccountsKey");
inline const QString ShowErrorDialog = QStringLiteral("ShowErrorDialogKey");
} // namespace PreferenceKeys

class Preferences
{
public:
    /// The app's own file under the XDG config folder.
    Preferences();
    explicit Preferences(const QString& path);

    QString Text(const QString& key) const;
    void SetText(const QString& key, const QString& value);
    std::optional<qint64> Number(const QString& key) const;
    void SetNumber(const QString& key, qint64 value);
    bool Flag(const QString& key, bool byDefault) const;
    void SetFlag(const QString& key, bool value);
    void Remove(const QString& key);

    /// Whether the store tells the user each time a change could not reach the server. On until switched off.
    bool ShowErrorDialog() const { return Flag(PreferenceKeys::ShowErrorDialog, true); }
    void SetShowErrorDialog(bool show) { SetFlag(PreferenceKeys::ShowErrorDialog, show); }

private:
    QVariant Value(const QString& key) const;
    void Write(const QString& key, const QVariant& value);

    // One QSettings object is not safe across threads, and the store reads the flag from its worker.
    mutable QMutex _lock;
    mutable QSettings _settings;
};

} // namespace Vontarel::App

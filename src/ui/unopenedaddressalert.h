#pragma once

#include <QString>
#include <QUrl>

// What the user is shown when the desktop has no program for an address of ours (no browser
// for a web page, no mail program for the support mail): the address itself, with a button
// that copies it, in an alert over the top-most screen.
namespace UnopenedAddressAlert {
// The address as the user would type it: a mail address alone (without "mailto:" and the
// report), a web address in full.
[[nodiscard]] QString displayedAddress(const QUrl& url);
// The address with break chances after its separators, so that a long one wraps inside the
// alert instead of running past its edge.
[[nodiscard]] QString wrappable(const QString& address);
// Presents the alert; without a screen to present from nothing is shown.
void show(const QUrl& url);
} // namespace UnopenedAddressAlert

#pragma once

#include <QString>

namespace kalivo {

// The eight fields of the link-footer window, as the window holds them.
struct LinkFooter {
    QString txtURL;    // address of the parent page
    QString txtFrame;  // name of the frame in which the parent page opens
    QString txtBB;     // bare file name of the back-button image
    QString txtBBWd;   // width of the back-button image, as text
    QString txtBBHT;   // height of the back-button image, as text
    QString txtII;     // the information owner
    QString txtPhone;  // the owner's phone number
    QString txtEMail;  // the owner's e-mail address

    friend bool operator==(const LinkFooter&, const LinkFooter&) = default;
};

}  // namespace kalivo

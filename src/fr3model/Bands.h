#pragma once
// The band classes without data-set or group behaviour. They differ only in the
// options they publish and in when the report engine prints them.
#include "fr3model/Band.h"

namespace frx {

class TfrxReportTitle : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxReportSummary : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxPageHeader : public TfrxBand {
    FRX_CLASS_INFO
public:
    explicit TfrxPageHeader(TfrxComponent* owner);
};

class TfrxPageFooter : public TfrxBand {
    FRX_CLASS_INFO
public:
    explicit TfrxPageFooter(TfrxComponent* owner);
    bool PrintOnLastPage = true;
};

class TfrxHeader : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxFooter : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxColumnHeader : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxColumnFooter : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

// The only class another band's Child may refer to.
class TfrxChild : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

class TfrxOverlay : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
    bool PrintOnTop = false;
};

// A band of no kind; the conversion never creates one.
class TfrxNullBand : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
};

}  // namespace frx

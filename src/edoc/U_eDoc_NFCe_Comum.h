#pragma once
// What the coupon send and the other coupon operations share: the kind's paths, view and word,
// the memo's colour and the reader of delimited answers.
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

#include <utility>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDocTipos.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc::nfce {

using platform::ui::Memo;

inline const QString kTraco = QStringLiteral("----------------------------------------");
inline const QString kCampos = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");
inline const QString kSomenteDigitacaoCupom = QStringLiteral(
    "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento.");

inline bool ehCupom(TTipoEnvioNFCe t) { return t == TTipoEnvioNFCe::teNFCE; }
inline QString raiz(TTipoEnvioNFCe t) { return ehCupom(t) ? QStringLiteral("/VoruzizEROVad/nfce/") : QStringLiteral("/VoruzizEROVad/nfe/"); }
inline QString visao(TTipoEnvioNFCe t) { return ehCupom(t) ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe"); }
inline QString palavra(TTipoEnvioNFCe t) { return ehCupom(t) ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }
inline QString enc(const QString& v) { return TClienteServidorEdoc::codifica(v); }
inline QString mensagem(const std::exception& e) { return platform::ui::ExceptionMessage(e); }

// The memo's colour for the lines that follow: bold unless black.
inline void corFita(Memo* m, TColor cor) {
    if (!m) return;
    QTextCharFormat f;
    f.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    f.setFontWeight(cor == clBlack ? QFont::Normal : QFont::Bold);
    m->setCurrentCharFormat(f);
}

// Cuts the answer field by field from the left; a field without a delimiter after it is empty
// and leaves the rest, unless it may take the whole rest.
class Campos {
public:
    Campos(QString texto, QString d) : resto_(std::move(texto)), d_(std::move(d)) {}
    QString proximo(bool restoInteiro = false) {
        const qsizetype p = d_.isEmpty() ? -1 : resto_.indexOf(d_);
        if (p < 0) {
            if (!restoInteiro) return {};
            return std::exchange(resto_, QString());
        }
        const QString campo = resto_.left(p);
        resto_.remove(0, p + d_.size());
        return campo;
    }
    const QString& resto() const { return resto_; }

private:
    QString resto_, d_;
};


}  // namespace edoc::nfce

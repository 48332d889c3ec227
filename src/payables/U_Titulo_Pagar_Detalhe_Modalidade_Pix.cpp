// PIX keys on the four pages that take one: the kind limits and filters what is typed, the key
// is checked and upper-cased when left, and Banrisul's kind switches its account edits.
#include <QAbstractButton>
#include <QTextCursor>

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarras.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

namespace {

struct PaginaPix {
    const char* grupo;
    const char* chave;
    bool esvaziaAoTrocar;  // Itaú: a new kind starts a new key
};
const PaginaPix kPaginasPix[] = {
    {"cxTipoChave", "memoChave", true},
    {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
    {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
    {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false},
};
// By item: Telefone, E-mail, CPF/CNPJ, Chave Aleatória, Dados Bancários.
const int kLimites[] = {14, 77, 14, 40, 40};
constexpr int kLimiteSemTipo = 40;
constexpr int kTelefone = 0, kCpfCnpj = 2;

const PaginaPix* paginaDe(const QObject* o) {
    if (!o) return nullptr;
    for (const PaginaPix& p : kPaginasPix)
        if (o->objectName() == QLatin1String(p.grupo) || o->objectName() == QLatin1String(p.chave)) return &p;
    return nullptr;
}
QString px(const char* t) { return QString::fromUtf8(t); }

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPix() {
    for (const PaginaPix& p : kPaginasPix) {
        auto* grupo = Componente<platform::ui::RadioGroup>(px(p.grupo));
        auto* chave = Componente<platform::ui::Memo>(px(p.chave));
        if (!grupo || !chave) continue;
        auto anterior = grupo->OnClick;
        grupo->OnClick = [this, anterior](QObject* s) {
            TipoChavePixChange(s);
            if (anterior) anterior(s);
        };
        chave->OnKeyPress = [this](QObject* s, QChar& k) { ChavePixKeyPress(s, k); };
        // Only a kind the clerk picks starts a new key; the kind a line is shown with keeps its key.
        if (p.esvaziaAoTrocar)
            for (QAbstractButton* b : grupo->findChildren<QAbstractButton*>())
                connect(b, &QAbstractButton::clicked, this, [this, chave] {
                    if (!MainTable || !MainTable->Editing() || chave->Text().isEmpty()) return;
                    chave->SetText(QString());
                    chave->CommitPendingEdit();
                });
        chave->OnExit = [this](QObject* s) { ChavePixExit(s); };
    }
}

int TF_Titulo_Pagar_Detalhe_Modalidade::tipoChavePix(const QObject* o) const {
    const PaginaPix* p = paginaDe(o);
    auto* grupo = p ? Componente<platform::ui::RadioGroup>(px(p->grupo)) : nullptr;
    return grupo ? grupo->ItemIndex() : -1;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(QObject* sender) {
    const PaginaPix* p = paginaDe(sender);
    auto* chave = p ? Componente<platform::ui::Memo>(px(p->chave)) : nullptr;
    if (!chave) return;
    const int i = tipoChavePix(sender);
    chave->SetMaxLength(i >= 0 && i < int(std::size(kLimites)) ? kLimites[i] : kLimiteSemTipo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(QObject* sender, QChar& key) {
    const int tipo = tipoChavePix(sender);
    if (tipo != kTelefone && tipo != kCpfCnpj) return;
    // A CNPJ may carry letters in its first twelve places; the exit upper-cases them.
    const bool letra = tipo == kCpfCnpj && key.unicode() < 128 && key.isLetter();
    if (!key.isDigit() && key != QChar(8) && !letra) {
        key = QChar();
        return;
    }
    auto* chave = qobject_cast<platform::ui::Memo*>(sender);
    const QString texto = chave ? chave->Text() : QString();
    if (tipo == kTelefone && texto.size() == 1 && texto.at(0).isDigit()) {
        chave->SetText(QStringLiteral("+55") + texto);
        chave->moveCursor(QTextCursor::End);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(QObject* sender) {
    auto* chave = qobject_cast<platform::ui::Memo*>(sender);
    if (!chave) return;
    const int tipo = tipoChavePix(sender);
    // The kinds by item: "01" telephone ... "05" bank data.
    const QString tipoChave = tipo >= 0 ? QStringLiteral("%1").arg(tipo + 1, 2, 10, QLatin1Char('0')) : QString();
    if (const QString recusa = modalidade::RecusaChavePix(tipoChave, chave->Text()); !recusa.isEmpty()) {
        platform::ui::MessageDlg(recusa, platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
        chave->setFocus();
        rtl::Abort();
    }
    const QString maiusculas = chave->Text().toUpper();
    if (maiusculas == chave->Text()) return;
    chave->SetText(maiusculas);
    chave->CommitPendingEdit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(QObject* sender) { ChavePixExit(sender); }

}  // namespace payables

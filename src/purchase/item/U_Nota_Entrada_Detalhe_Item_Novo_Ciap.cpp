// The CIAP credit of an item's assets: "Gerar CIAP", the credit per unit, the number of
// instalments (48 for a purchase, chosen for a transfer), "Gerar Parcelas" and the instalment
// grid; the check of the instalments before the item is stored, and their deletion with it.
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/item/BensItemEntrada_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Messages hold accented letters, so the literals must be decoded as UTF-8; a Latin-1 conversion
// would garble them.
QString textoCiap(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& bancoCiap() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

const char kVerifiqueAbaCiap[] = "Por favor, verifique na aba CIAP dentro da aba Patrimônio!";

}  // namespace

// Must run before the first abreCiap, since it gives the query its SQL, parameters and handlers,
// and the CIAP controls their events.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaCiap() {
    Q_CiapBem->SetSql(QString::fromUtf8(Q_CiapBem_SQL));
    upd_CiapBem.ModifySQL = QString::fromUtf8(upd_CiapBem_Modify_SQL);
    // Parameters are read at each opening, so closing and reopening the query is enough to follow
    // a change of item or of the invoice's entry date.
    Q_CiapBem->BeforeOpen = [this](DataSet&) {
        Q_CiapBem->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(valor("SEQUENCIAL_ITEM_ENTRADA"));
        Q_CiapBem->ParamByName(QStringLiteral("DATA_AQUISICAO")).setValue(cabecalhoNota("DATA_ENTRADA"));
    };
    // Instalments are made by the database only.
    Q_CiapBem->BeforeInsert = [](DataSet&) { rtl::Abort(); };
    Q_CiapBem->BeforeDelete = [](DataSet&) { rtl::Abort(); };
    Q_CiapBem->AfterOpen = [](DataSet& q) {
        q.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("R$ ,0.000;-R$ ,0.000");
    };
    // Each posted row goes to the database at once, inside the caller's work if there is any.
    // CommitUpdates comes after ApplyUpdates because it drops the pending changes: if applying
    // throws, they are still there.
    Q_CiapBem->AfterPost = [](DataSet& q) {
        platform::db::ConfirmaComOTrabalhoDoChamador(bancoCiap(), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
    };
    cbGerarCIAP->OnClick = [this](QObject*) { cbGerarCIAPClick(); };
    DBValorCredito->OnEnter = [this](QObject*) { DBValorCreditoEnter(); };
    DBValorCredito->OnExit = [this](QObject*) { DBValorCreditoExit(); };
    cbNumeroParcela->OnChange = [this](QObject*) { cbNumeroParcelaChange(); };
    cbNumeroParcela->OnExit = [this](QObject*) { cbNumeroParcelaExit(); };
    bGerarParcelas->OnClick = [this](QObject*) { bGerarParcelasClick(); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::abreCiap() {
    Q_CiapBem->Close();
    Q_CiapBem->Open();
}

// Reads back what poeValorParcelaCiap or the clerk put in the box. Dots are removed as thousands
// separators, so "1.234,567" is parsed as "1234,567". Empty or unreadable text gives zero, which
// bGerarParcelasClick takes as "not informed".
Decimal TF_Nota_Entrada_Detalhe_Item_Novo::valorParcelaCiap() const {
    Decimal v;
    if (!rtl::TryStrToDecimal(edtValorParcela->text().remove(QLatin1Char('.')).trimmed(), v)) return Decimal();
    return v;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::poeValorParcelaCiap(const Decimal& v) {
    edtValorParcela->setText(rtl::FormatFloat(QStringLiteral(",0.000"), v));
}

// Returns true when the item may be stored, which includes the cases where there is nothing to
// check: another operation mode, no table, or "Gerar CIAP" not set. Each false is preceded by a
// message, so the caller need not show one.
bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
    // Rearms the check on every way out. Setting validaBaseCiap to false therefore skips one call,
    // and the next one checks again.
    rtl::ScopeExit fim{[this] { validaBaseCiap = true; }};
    const QString modo = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (modo != QLatin1String("A") && modo != QLatin1String("T")) || !MainTable) return true;
    // Reopened before the flag is tested, so the grid is refreshed even when the check is skipped,
    // and the counts below come from stored rows.
    abreCiap();
    if (!validaBaseCiap || Campo("GERAR_CIAP_BEM").AsInteger() != 1) return true;
    const QString quebra = QStringLiteral("\r\n");
    if (Q_CiapBem->IsEmpty()) {
        MessageDlg(textoCiap("As parcelas do CIAP não foram geradas. ") + quebra + textoCiap(kVerifiqueAbaCiap), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    if (Q_CiapBem->RecordCount() != Campo("NUMERO_PARCELA_CIAP_BEM").AsInteger()) {
        MessageDlg(textoCiap("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. ") + quebra + textoCiap(kVerifiqueAbaCiap),
                   MsgDlgType::mtInformation, mbOK);
        return false;
    }
    // The total is a column of the query, read from the current row; the IsEmpty test above
    // guarantees that there is one.
    const Decimal total = Q_CiapBem->FieldByName(QStringLiteral("TOTAL_PARCELAS")).AsDecimal();
    const Decimal credito = decimal("VALOR_BASE_CIAP_BEM");
    // Both sides are rounded to 4 places first: 100.00001 matches 100.00000, while 999.984 against
    // 1000 is refused.
    if (Redonda(credito, 4) != Redonda(total, 4)) {
        const QString mascara = QStringLiteral("#,##0.00");
        MessageDlg(textoCiap("A Soma das parcelas do CIAP (R$ ") + rtl::FormatFloat(mascara, total) + textoCiap(") não confere com o valor do Crédito (R$ ") +
                       rtl::FormatFloat(mascara, credito) + textoCiap("). ") + quebra +
                       textoCiap("Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"),
                   MsgDlgType::mtInformation, mbOK);
        return false;
    }
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(qint64 sequencialItemEntrada) {
    // Part of the caller's work: a delete that fails afterwards keeps the instalments.
    platform::db::NaTransacaoDoChamador(bancoCiap(), [&] {
        Sql(ExcluiCiapItem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", sequencialItemEntrada}}).Exec();
    });
}

// Shows or hides the CIAP controls to suit the tick. The else branch also serves a ticked box
// while the table is not being edited, so the fields are then hidden but their values stay.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick() {
    const bool editando = MainTable && MainTable->Editing();
    auto mostra = [this](QWidget* w, bool v) {
        w->setVisible(v);
        if (QLabel* r = rotuloDe(w)) r->setVisible(v);
    };
    if (cbGerarCIAP->isChecked() && editando) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBValorCredito, dbeValorOriginalCiap, bGerarParcelas}) mostra(w, true);
        cxgCiap->setEnabled(true);
        const int valor = cxgCiap->ColumnIndex(QStringLiteral("VALOR"));
        if (vOperacaoControlePatrimonial != QLatin1String("T")) {
            // dbeValorOriginalCiap was shown by the common list above and is hidden again here;
            // outside a transfer DBValorCreditoExit fills it from the credit.
            for (QWidget* w : std::initializer_list<QWidget*>{cbNumeroParcela, edtValorParcela, dbeValorOriginalCiap}) mostra(w, false);
            cxgCiap->SetColumnEditing(valor, false);
            poe("NUMERO_PARCELA_CIAP_BEM", 48);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{cbNumeroParcela, edtValorParcela}) mostra(w, true);
            cxgCiap->SetColumnEditing(valor, true);
            // Left null so that a number has to be chosen: bGerarParcelasClick refuses to go on
            // without one.
            poe("NUMERO_PARCELA_CIAP_BEM", QVariant());
        }
        abreCiap();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBValorCredito, dbeValorOriginalCiap, cbNumeroParcela, edtValorParcela}) mostra(w, false);
        poeValorParcelaCiap(Decimal());
        mostra(bGerarParcelas, false);
        // Only the clerk's untick clears the credit and deletes the instalments.
        if (cbGerarCIAP->property("Tag").toInt() == 1 && editando) {
            poe("GERAR_CIAP_BEM", 0);
            // Taken before the field is zeroed. With a credit of 960 the pair becomes old 960, new
            // 0; read later, both would be 0.
            valorBaseCiapOld = decimal("VALOR_BASE_CIAP_BEM");
            poe("VALOR_BASE_CIAP_BEM", 0);
            valorBaseCiapNew = Decimal();
            poe("VALOR_ORIGINAL_CIAP_BEM", 0);
            poe("NUMERO_PARCELA_CIAP_BEM", 0);
            GravaItemPatrimonio();
            excluirCiapItem(Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger());
        }
        Q_CiapBem->Close();
        cxgCiap->setEnabled(false);
    }
    // Editing is asked again because editando was taken before GravaItemPatrimonio ran.
    if (MainTable && MainTable->Editing()) Base_Depreciacao_Bem();
}

// Keeps the credit as it was on entry, for DBValorCreditoExit to tell a real change from a mere
// pass through the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter() { valorBaseCiapOld = decimal("VALOR_BASE_CIAP_BEM"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit() {
    if (!MainTable || !MainTable->Editing()) return;
    const Decimal credito = decimal("VALOR_BASE_CIAP_BEM");
    // A credit without a number of instalments falls back to 48; a zero credit clears the number
    // in the next step.
    if (!credito.isZero() && decimal("NUMERO_PARCELA_CIAP_BEM").isZero()) poe("NUMERO_PARCELA_CIAP_BEM", 48);
    if (credito.isZero()) poe("NUMERO_PARCELA_CIAP_BEM", QVariant());
    valorBaseCiapNew = credito;
    if (Campo("NUMERO_PARCELA_CIAP_BEM").AsInteger() == 48) poeDecimal("VALOR_ORIGINAL_CIAP_BEM", credito);
    // An unchanged credit leaves a typed instalment alone. A changed one resets it to zero, and it
    // is recalculated at once for a transfer, or in bGerarParcelasClick otherwise.
    if (valorBaseCiapOld != valorBaseCiapNew) {
        poeValorParcelaCiap(Decimal());
        Base_Depreciacao_Bem();
        if (vOperacaoControlePatrimonial == QLatin1String("T")) cbNumeroParcelaChange();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange() {
    const int n = cbNumeroParcela->currentIndex();
    // The list position is itself the number of instalments: a credit of 1000 at position 12 gives
    // 83.333. Position 0, or -1 for no selection, gives zero and avoids the division.
    poeValorParcelaCiap(n > 0 ? decimal("VALOR_BASE_CIAP_BEM").divide(Decimal(n), 3) : Decimal());
}

// With 48 instalments the original value equals the credit and is locked. With another number, an
// original equal to the credit is taken as left over from that rule and zeroed: for a credit of
// 960, 960 becomes 0 but a typed 1200 stays.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit() {
    if (!MainTable || !MainTable->Editing()) return;
    const bool quarentaEOito = cbNumeroParcela->currentIndex() == 48;
    dbeValorOriginalCiap->setEnabled(!quarentaEOito);
    SetColor(dbeValorOriginalCiap, quarentaEOito ? clMenu() : clWindow());
    if (quarentaEOito) poeDecimal("VALOR_ORIGINAL_CIAP_BEM", decimal("VALOR_BASE_CIAP_BEM"));
    else if (decimal("VALOR_BASE_CIAP_BEM") == decimal("VALOR_ORIGINAL_CIAP_BEM")) poe("VALOR_ORIGINAL_CIAP_BEM", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick() {
    const QString modo = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (modo != QLatin1String("A") && modo != QLatin1String("T")) || !MainTable) return;
    if (Campo("NUMERO_PARCELA_CIAP_BEM").IsNull() || Campo("NUMERO_PARCELA_CIAP_BEM").AsInteger() <= 0) {
        MessageDlg(textoCiap("O número de parcelas do CIAP deve ser informado. Por favor verifique!"), MsgDlgType::mtError, mbOK);
        // Abort leaves the method here, so nothing below runs with a missing number or, in the
        // next test, a missing credit.
        rtl::Abort();
    }
    if (Campo("VALOR_BASE_CIAP_BEM").IsNull() || decimal("VALOR_BASE_CIAP_BEM") <= Decimal()) {
        MessageDlg(textoCiap("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    GravaItemPatrimonio();
    const Decimal parcelas(Campo("NUMERO_PARCELA_CIAP_BEM").AsInteger());
    // A visible, non-zero instalment is kept as the clerk's choice; otherwise it is worked out to
    // 3 places. A credit of 1000 over 48 gives 20.833, and 48 times that is 999.984, so the credit
    // is passed to the SQL along with the instalment.
    if (valorParcelaCiap().isZero() || !edtValorParcela->isVisible())
        poeValorParcelaCiap(decimal("VALOR_BASE_CIAP_BEM").divide(parcelas, 3));
    platform::db::EmTransacao(bancoCiap(), [&] {
        Sql(GerarParcelaCiap_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                   {"NUMERO_PARCELAS", Campo("NUMERO_PARCELA_CIAP_BEM").Value()},
                                   {"VALOR_CREDITO", Campo("VALOR_BASE_CIAP_BEM").Value()},
                                   {"VALOR_PARCELA", valorParcelaCiap().toString()}})
            .Exec();
    });
    GravaItemPatrimonio();
    abreCiap();
    // Only a transfer has an editable value column, so its first row is put straight into edit
    // mode.
    if (!Q_CiapBem->IsEmpty() && vOperacaoControlePatrimonial == QLatin1String("T")) Q_CiapBem->Edit();
}

}  // namespace purchase::item

#pragma once
// "Gerar Parcelas Contas Pagar": the title open in the payable detail turned into a series of
// further titles, each with its own key, instalment number, due date and value and a copy of the
// title's cost lines. Every new number is checked first; then all the titles and their lines are
// written in one transaction, or none is.
#include <QDate>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "frame/C_Single_Form.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe;

// A title number read as instalment number: "/" counts as "-"; the prefix is what comes before the
// first "-" (empty without one), the suffix what follows a second "-" (none without one), the
// instalment part what lies between (trimmed, "1" when empty; all of the number without a "-").
struct PartesNumeroTitulo {
    QString prefixo, parcela, sufixo;
    bool temSufixo = false;
};
PartesNumeroTitulo PartesDoNumeroTitulo(const QString& numero);
// The numbers of the `quantidade` instalments after `numero`: prefix + "-" + the next instalment
// numbers (from 1 when the instalment part is no whole number), + "/" + suffix when there is one.
QStringList NumerosDasParcelas(const QString& numero, int quantidade);

// How the instalments fall due: all on the base date, the base date's day in each following month,
// or every so many days after the base date.
enum class RegraVencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

struct PedidoParcelas {
    qint64 titulo = 0;
    int quantidade = 0;
    RegraVencimento regra = RegraVencimento::ProjecaoDias;
    QDate base;
    int prazo = 30;
    // A forecast: origin "P", the collecting company and issue date given here.
    bool previsao = false;
    QVariant empresaLocal;
    QDate emissao;
};

struct ParcelaGerada {
    qint64 chave = 0;
    QString numero;
    QDate vencimento;
    rtl::Decimal valor;
};

// The numbers of the request already taken by a title of the source's company, supplier and
// species.
QStringList NumerosJaUsados(qint64 titulo, const QStringList& numeros);
// Writes the series: every title and its cost lines, in one transaction (a caller's open one is
// committed with it). Raises the database's refusal when a number is taken (nothing written).
std::vector<ParcelaGerada> GeraParcelasTitulo(const PedidoParcelas& pedido);

class TF_GerarParcelasContasPagar : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    TF_GerarParcelasContasPagar(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe);

    platform::ui::SpeedButton* B_OK;
    platform::ui::Label *Label1, *Label2, *Label3, *Label4, *Label7, *Label9, *Label10;
    // The contract's labels, hidden by the detail.
    platform::ui::Label *Label5, *Label6, *Label8, *DBText1;
    platform::ui::Edit *Edit1, *Edit2, *edtDiaFixo, *EditEmpresaLocal;
    platform::ui::RadioGroup *AdrockRadioGroup1, *cxRadioGroup1;
    platform::ui::DateEdit *cxDateEdit1, *cxDateEdit2;
    platform::ui::Panel* Panel2;
    platform::ui::SpeedButton* B_Local;
    platform::ui::Label* lbRazaoEmpresaLocal;
    // The key of the last title created (0: none, or the series failed); the number being made.
    qint64 v_new_sequencial = 0;
    QString v_numero_titulo;

    void FormShow(QObject* sender) override;
    void AdrockRadioGroup1Click(QObject* sender);
    void Edit1Exit(QObject* sender);
    void cxRadioGroup1Click(QObject* sender);
    void B_LocalClick(QObject* sender);
    void EditEmpresaLocalExit(QObject* sender);
    void B_OKClick(QObject* sender);

private:
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

}  // namespace payables

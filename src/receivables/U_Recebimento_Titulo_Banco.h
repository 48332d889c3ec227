#pragma once
// "Recebimento Título": the settlement of the settlement screen's work rows by one deposit in a
// bank account. The dialog lists the rows (each may be reviewed or removed) and, confirmed,
// writes one movement for the sum of the net amounts and one receipt per row, all or nothing:
// in a transaction of its own, or under a savepoint of the caller's open one, which it leaves
// open. Cancelling writes nothing of its own and leaves the caller's transaction alone.
#include <QDate>
#include <QPointer>

#include "frame/U_FiltroGlobal.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Recebimento_Titulo_Banco_Detalhe;

inline constexpr char kRecebimentoTituloBanco[] = "TF_Recebimento_Titulo_Banco";

// What the settlement screen hands over: the base date, the total of the net amounts, the
// document ("DIVERSOS" for several titles), the company's receipt history and its currency.
struct BaixaBanco {
    QDate data;
    rtl::Decimal total;
    QString documento;
    QVariant historico;
    QString moeda;
};

class TF_Recebimento_Titulo_Banco : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco(Form* owner = nullptr);
    ~TF_Recebimento_Titulo_Banco() override;

    qint64 seq_conta = 0;
    qint64 seq_movimento_bancario = 0;
    QString operacao;

    platform::ui::Edit *Edit_Conta, *Edit_Historico, *Edit_Especie, *Edit_Documento;
    platform::ui::SpeedButton *b_conta, *b_historico, *b_especie;
    platform::ui::Label *Label_NomeConta, *Label_Banco, *Label_NomeBanco, *Label_Agencia, *Label_NomeAgencia;
    platform::ui::Label *Label_Historico, *Label_Total, *Label_Moeda;
    platform::ui::DateEdit* Edit_Data;
    platform::ui::GroupBox* GroupBox_Titulos;  // "Títulos Selecionados"
    platform::ui::Grid* DBGrid1;
    platform::ui::SpeedButton *B_Modifica, *B_Exclui;
    platform::ui::PopupMenu* PopupMenu_Grid;
    platform::ui::MenuItem *Modifica1, *Exclui1;

    // The settlement screen's preparation before showing (the history's rule runs with messages).
    void Prepara(const BaixaBanco& baixa);
    void FormShow(QObject* sender);
    // The account of the number typed; false (after the message, with `mensagens`) when none.
    bool ContaExit(bool mensagens);
    // The history's description and species; false (after the message, with `mensagens`) when
    // the code is empty or no whole number.
    bool HistoricoExit(bool mensagens);
    bool DocumentoExit();
    void b_contaClick(QObject* sender);
    void b_historicoClick(QObject* sender);
    void b_especieClick(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
    void ModificaClick(QObject* sender);
    void ExcluiClick(QObject* sender);
    // The sum of the net amounts of the work rows, shown.
    rtl::Decimal AtualizaTotal();

private:
    bool documentoSequencial() const;
    QVariant empresaDoTitulo() const;
    QVariant tipoBaixa() const;
    void grava();
    // Owned: freed with this form, before its destructor runs.
    QPointer<TF_Recebimento_Titulo_Banco_Detalhe> detalhe_;
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Banco> F_Recebimento_Titulo_Banco;

// Registers the bank dialog with the screen registry (the library's start-up calls it).
void RegistraRecebimentoTituloBanco();

}  // namespace receivables

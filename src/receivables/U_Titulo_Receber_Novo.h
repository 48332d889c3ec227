#pragma once
// The receivable-title list and its detail, as far as the note and return screens use them:
// the list over VELMO_FIN.TITULO_RECEBER of a company (one title or all, by open, settled and
// overdue), the change and new buttons that open the detail, and the detail that saves the
// title (a title added from a note is linked to the invoiced-notes screen's current note).
// Created by name (velmo::telas::kTituloReceberNovo) with an owner; the caller frees it.
#include <QVariant>

#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo : public velmo::TF_EntryGrid2, public velmo::telas::ListaTitulosReceber {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(Form* owner = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    platform::db::Query *Q_Empresa, *Q_Titulo_Receber;
    platform::db::UpdateSql Upd_Titulo_Receber;
    platform::ui::DataSource *DS_Empresa, *DS_Titulo_Receber;
    platform::ui::DBGrid* DBGrid1;
    TF_Titulo_Receber_Novo_Detalhe* Detalhe = nullptr;

    void B_AlteraClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;

    // Closes the title query and opens it for a company and title (0: all) by the three flags.
    void AbreTitulos(const QVariant& empresa, const QVariant& chave, const QString& aberto, const QString& liquidado,
                     const QString& vencido);

    void NovoTitulo(const velmo::telas::NovoTituloReceber& titulo) override;
    void AlteraTitulo(const velmo::telas::AlteraTituloReceber& titulo) override;
    void ConsultaTitulo(const velmo::telas::AlteraTituloReceber& titulo) override;

private:
    void Q_Titulo_ReceberAfterInsert(platform::db::DataSet& ds);
    velmo::telas::NovoTituloReceber novo_;
};

class TF_Titulo_Receber_Novo_Detalhe_Instrucao;

class TF_Titulo_Receber_Novo_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe(Form* owner, TF_Titulo_Receber_Novo* lista);

    platform::ui::SpeedButton *b_parcela, *b_del_instrucao;
    platform::ui::DBRadioGroup* AdrockDBRadioGroup1;
    platform::ui::DBEdit *DBEdit_Numero, *DBEdit_Emissao, *DBEdit_Vencimento, *DBEdit_Valor, *DBEdit_Especie,
        *DBEdit_Representante;
    // The title's collection instructions: a new one is written whole, an existing one only
    // gets its observation. Those added to a title not stored yet are written with it.
    platform::db::Query* Q_Instrucao;
    platform::db::UpdateSql Upd_Instrucao;
    platform::ui::DataSource* DSQ_Instrucao_Titulo;
    platform::ui::DBGrid* DBGrid_Instrucao;
    platform::ui::SpeedButton* b_add_instrucao;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void b_add_instrucaoClick(QObject* sender);
    void DBGrid_InstrucaoDblClick(QObject* sender);
    void Q_InstrucaoAfterInsert(platform::db::DataSet& ds);

private:
    void abreInstrucoes();
};

extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;
extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

// Registers the list under its name.
void RegistraTituloReceberNovo();

}  // namespace receivables

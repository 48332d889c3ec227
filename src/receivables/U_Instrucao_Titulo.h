#pragma once
// "Instruções": one catalogue instruction given to many open titles at once. The clerk picks the
// instruction, finds titles (company, period, closed folders, a word search), adds one pending
// line per title (with the complement the catalogue asks for, or the new collection species with
// its local company and account) and confirms: every line becomes a row of
// velmo_fin.instrucao_titulo in one transaction, which a failing line rolls back whole. Pending
// lines live only in memory; a title with a pending line leaves the title list (selection key 6).
// Also the registration of this screen and of the settlement screen (U_Recebimento_Titulo).
#include <QRadioButton>

#include <memory>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Recebimento_Titulo.h"

namespace receivables {

class TF_Instrucao_Titulo_Detalhe;

// The account chosen for a species change: loaded by key, empty (zeros) when there is none.
class TContaCorrente {
public:
    qint64 sequencialContaCorrente = 0;
    QString numeroConta;
    qint64 codigoBanco = 0;
    QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;

    void carregaDados(qint64 sequencial);
    void limpaDados();
    qint64 getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(Form* owner = nullptr);
    ~TF_Instrucao_Titulo() override;

    QString sql_anterior_titulo, sql_apos_pesquisa, sql_apos_pesquisa2, filtro_pesquisar_incluir;
    // Set by the goods-return wizard: the title list is the return's, searches do nothing.
    bool devolucao = false;
    rtl::Decimal valor_total;
    std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;

    platform::db::Query *Q_Empresa, *Q_Titulo, *Q_Titulo_Vencimento, *Q_Titulo_Emissao, *Q_PastasFechadas, *Q_Auxiliar,
        *Q_Parametro;
    // Goods-return mode: the instruction codes of the session's company.
    platform::db::Query* Q_Parametros_Financeiro;
    // The pending lines: in memory only, written by the confirmation.
    platform::db::MemTable* Q_Instrucao;
    platform::ui::DataSource *DS_Empresa, *DS_Titulo, *DS_Instrucao;

    platform::ui::Edit *Edit_Instrucao, *Edit_Especie;
    platform::ui::SpeedButton *b_instrucao, *b_especie;
    platform::ui::Label *Lb_Instrucao, *Lb_Especie;
    platform::ui::Panel* pnlContaCorrente;
    platform::ui::Edit *EdtEmpresaLocal, *EdtContaCorrente;
    platform::ui::SpeedButton *b_pesquisaEmpresaLocal, *b_pesquisaContaCorrente;
    platform::ui::Label *lblEmpresaLocal, *lblContaCorrente, *lblBanco, *lblAgencia;
    platform::ui::Panel* pnlMoraMulta;
    platform::ui::Edit *edtMoraDiaria, *edtMulta;

    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    platform::ui::CheckBox *CheckBox1, *CheckBox2, *cbEspecie;
    platform::ui::DateEdit *DataInicial, *DataFinal;
    QRadioButton *rbVencimento, *rbEmissao;
    platform::ui::Edit* edEspecie;
    platform::ui::SpeedButton* SpeedButton1;
    platform::ui::Label* lbEspecie;
    platform::ui::ComboBox *ComboBox1, *ComboBox2;
    platform::ui::Edit* Word_Search;
    QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    platform::ui::SpeedButton *B_Pesquisa, *SpeedButton2, *b_seleciona, *b_adiciona, *b_remove, *b_confirmar;
    platform::ui::Grid *DBGrid1, *DBGrid2;
    platform::ui::Label* Lb_Total;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Adiciona1, *Remove1;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;

    void B_PesquisaClick(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void b_selecionaClick(QObject* sender);
    void Montar_SQL_Titulo();
    // The word search's comparison; the value goes to the statement bound (never in the text).
    QString Predicado(const QString& operador, const QString& valor);
    void OrdenaTitulos(platform::ui::Grid& grid, int column);
    void b_instrucaoClick(QObject* sender);
    void b_especieClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void Edit_InstrucaoExit(QObject* sender);
    void Edit_EspecieExit(QObject* sender);
    void edEspecieExit(QObject* sender);
    void CheckBox1Click(QObject* sender);
    void CheckBox2Click(QObject* sender);
    void cbEspecieClick(QObject* sender);
    void Q_TituloBeforeOpen(platform::db::DataSet& ds);

    bool InstrucaoAlteraEspecie();
    void ExibeMoraMulta(bool alteraEspecie, qint64 especie);
    void ConfereEmpresaLocal(bool pesquisa);
    bool ConfereContaCorrente(bool pesquisa);
    void b_adicionaClick(QObject* sender);
    void b_removeClick(QObject* sender);
    void b_confirmarClick(QObject* sender);
    void Atualiza_Dados();

    // The goods-return wizard's preparation: the return's titles, the proposed instruction.
    void InstrucaoDevolucao(const velmo::telas::InstrucaoDevolucao& pedido);
    // Goods-return mode: an instructed total that differs from the return's may keep the screen open.
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    // An amount to cents, a third decimal of 5 or more rounding up (below zero, toward zero).
    static rtl::Decimal Truncar(const rtl::Decimal& Valor);

private:
    QString textoBase() const;
    void parametros(platform::db::Query& q);
    void insereLinha();
    void preparaLinha(bool complemento, const QString& tipoComplemento);
    void preencheLinha(const QVariant& data, const QVariant& complemento, const QVariant& observacao);
    void atualizaTotal();
    // The current pending line as a row of velmo_fin.instrucao_titulo under this key.
    void insereInstrucao(qint64 chave);
    // Plain lines gathered for one insert of them all.
    struct LinhasSimples {
        QStringList codigos, titulos, datas, complementos, observacoes, contas;
        void junta(platform::db::DataSet& linha);
        // The keys of the rows written, in the order of the lines.
        std::vector<qint64> insere();
    };
    // Goods-return mode: the code for the species' collection, the amount of the current title,
    // the confirmation that links each row to the return.
    void escolheInstrucaoDevolucao(bool cobrancaEletronica);
    QString complementoDevolucao() const;
    void confirmaDevolucao();
    // The order's title text as the wizard gave it, with the exclusions of the confirmations.
    QString sqlDevolucao_;
    QString valorPesquisa_;
    // The instruction of the lines being added: its description, whether it changes the species.
    QString descricaoLinha_;
    bool alteraEspecieLinha_ = false;
};

extern platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;

// Registers both screens under their names, each shown modally on its goods-return intent.
void RegistraInstrucaoRecebimento();

}  // namespace receivables

#pragma once
// The checks of a purchase item's tax codes against the fiscal tables. Each answers true when
// the code is accepted; a refusal shows its own message and answers false. Where the caller hands
// over the item screen's edits, the check opens or closes them to match the code (a zeroed field
// is its column set to 0). With `exigeValores` (the check before a row is stored) a taxed code
// also needs its rate and value. A database error reaches the caller.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <utility>

#include "platform/db/Params.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"

namespace purchase::taxrules {

using platform::ui::DBCheckBox;
using platform::ui::DBEdit;

// A run of reads of the code tables (the unit-cost refresh of a note's rows, the show of an item):
// while one lives, each code-table read made through it is made once by its codes and kept; the
// rows go with it, so the next run, or a read outside any, reads them afresh (a code table the
// clerk changed between runs is read as it now stands). An inner run keeps using the outer one's.
class LeiturasDaExecucao {
public:
    LeiturasDaExecucao();
    ~LeiturasDaExecucao();
    LeiturasDaExecucao(const LeiturasDaExecucao&) = delete;
    LeiturasDaExecucao& operator=(const LeiturasDaExecucao&) = delete;

    // The first row of a read, each column by its name (any case).
    class Linha {
    public:
        bool existe() const { return existe_; }
        bool nulo(const char* coluna) const;
        QString texto(const char* coluna) const;
        qint64 inteiro(const char* coluna) const;
        QVariant valor(const char* coluna) const;
        // The first column (null when there is no row).
        const QVariant& primeiro() const { return primeiro_; }

    private:
        friend class LeiturasDaExecucao;
        struct Coluna {
            bool nulo = true;
            QString texto;
            qint64 inteiro = 0;
            QVariant valor;
        };
        const Coluna* coluna(const char* nome) const;
        bool existe_ = false;
        QVariant primeiro_;
        std::map<QString, Coluna> colunas_;
    };
    // The first row of `sql` (a text of a _SQL unit) with `params`: within a run, the one kept
    // for the same text and values, read the first time it is asked for.
    static std::shared_ptr<const Linha> Le(const char* sql, const platform::db::Params& params);
    // The run in course, a number no other run had; 0 outside a run.
    static quint64 Atual();

private:
    bool propria_ = false;
};

bool ValidaSituacaoTributariaICMS(const QString& cst, bool exigeValores, DBEdit* aliquota, int transferencia, DBEdit* valor,
                                  DBCheckBox* liberado, const QString& categoria, int regimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString& cst, bool exigeValores, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado);
bool ValidaSituacaoTributariaPISCOFINS(const QString& cst, bool exigeValores, DBEdit* aliquotaPis, DBEdit* valorPis, DBEdit* aliquotaCofins,
                                       DBEdit* valorCofins, DBCheckBox* liberadoPis, DBCheckBox* liberadoCofins);
bool ValidaCFOPEntrada(double cfop);
// The description's column (of `descricao`, a data-bound control) takes the credit's; emptied
// when the CFOP does not allow the code.
bool ValidaTipoCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 tipoCredito);
bool ValidaBaseCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 baseCredito);
bool ValidaSituacaoPISCOFINSPessoaFisica(const QString& cst, qint64 fornecedor);
// A released value is typed (light yellow), a locked one computed (button face, gray).
bool AtualizaCampoLiberado(DBEdit* valor, DBCheckBox* liberado);
// The release needs both a base and a rate.
bool AtualizaCampoLiberadoBaseAliquota(DBEdit* base, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado);
// The ICMS left after a desoneration of `desoneracao` % and the part desonerated, in cents
// (halves to the even cent).
void CalculaICMSDesonerado(rtl::Decimal& efetivo, rtl::Decimal& desonerado, const rtl::Decimal& base, const rtl::Decimal& aliquota,
                           const rtl::Decimal& desoneracao);

}  // namespace purchase::taxrules

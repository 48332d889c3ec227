#pragma once
// The slip of one title of a run: its number, the range warning, every field of the slip
// component from the slip query's current row and the form's parameter rows, the instructions
// and their eight lines, the approval check and the PDF. One mapping, shared by every route that
// lays a slip out in the component.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

#include "platform/boleto/Titulo.h"
#include "slips/U_ObservacaoBoleto.h"

namespace platform::db {
class DataSet;
class Sql;
}

namespace slips {

class TF_eDocImpressaoBoleto;

// Which route lays the slip out: the slip generation run; the laser print of the invoiced-notes
// slip dialog (its own query, fewer fields, its instruction rules); or the slip generation form's
// own laser print (the dialog's rules with the fields and flags of the generation run).
enum class RotaBoleto { Geracao, DialogoLaser, FormularioLaser };

// What the fields read besides the title's row. The parameter rows may be absent (null or empty).
struct ContextoMontagemBoleto {
    RotaBoleto Rota = RotaBoleto::Geracao;
    platform::db::DataSet* Parametros = nullptr;            // velmo_ven.parametros of the company
    platform::db::DataSet* ParametrosFinanceiro = nullptr;  // velmo_fin.parametros of the company
    platform::db::DataSet* DadosCedente = nullptr;          // the beneficiary company
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    int OpcaoValor = 0;
    QString Origem;  // the run's origin, handed to the PDF
    // The slip of a COM-route document: an account of the COM slip server is laid out, not refused.
    bool CobreBemX = false;
};

// What the agency look-up gives for the title's account and its correspondent account.
struct AgenciaBoleto {
    QString CodigoAgencia, DigitoAgencia, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente, PostoAgencia;
};

// The observation of the title's bank or account, and whether its standard phrases apply.
struct ObservacaoBanco {
    QVariant Texto;  // null when neither has one
    int GerarPadraoVariaveis = 0;
};

// What the storage step and the approval check take from an assembled slip.
struct BoletoMontado {
    QString NossoNumero, LinhaDigitavel, LocalPagamento, ObservacaoBoleto, PostoAgencia, DadosAgenciaBoleto;
    QStringList LinhasInstrucao;  // always eight
    QVariant BancoNN, SequencialConta;  // the account whose number range and PIX settings apply
    QString PixCopiaECola, PixIdLocation, PixIdTx, PixChave;  // empty without a PIX charge
    QString CaminhoPdf;                 // the slip's PDF in the user's temporary folder
    bool ImpressoCobreBemX = false;     // printed through the COM route: no PDF, nothing to store
    QStringList MensagemInstrucao;      // the instruction text as the PDF printed it
};

AgenciaBoleto LeAgenciaBoleto(const QVariant& contaCorrente, const QVariant& contaCorrespondente);
ObservacaoBanco LeObservacaoBanco(const QVariant& banco, const QVariant& contaCorrente);

// The PIX settings of the title's account; Gerar 0 without a row.
struct ParametrosPix {
    int Gerar = 0;
    QString ClientID, ClientSecret, ArqCertificado, ArqChavePrivada, ChavePIX;
};
ParametrosPix LeParametrosPix(const QVariant& empresa, const QVariant& conta, const QVariant& especie);

// The PIX charge's settings of a laid-out slip; the charge expires (whole days from agora to the
// due date, truncated toward zero, + 2) days after it is made.
void PreenchePixBoleto(platform::db::DataSet& boleto, const ParametrosPix& pix, const QDateTime& agora, platform::boleto::Titulo& titulo);

// The one "document → title" fill: the slip component from the title's row, for the slip
// assembly, the laser prints and the COM route's documents alike (it is reset to its starting
// values first, so nothing of an earlier title stays). substitui replaces the placeholders of
// the observation (text, standard phrases switch) and sets flags. Outside the COM route's own
// documents (contexto.CobreBemX) it raises ErroBoleto for an account printed by the COM
// component: its callers send those titles to the COM route.
void PreencheTituloBoleto(platform::db::DataSet& boleto, const ContextoMontagemBoleto& contexto, const QString& nossoNumero,
                          const AgenciaBoleto& agencia, const ObservacaoBanco& observacao,
                          const std::function<QString(const QString&, int)>& substitui, FlagsObservacao& flags,
                          platform::boleto::Titulo& titulo, BoletoMontado& saida);

// A statement of the laser prints' parameter texts, opened on its one parameter.
std::unique_ptr<platform::db::Sql> AbreConsultaLaser(const char* sql, const char* parametro, const QVariant& valor);

// The laser prints' context of the slip query's current row (boleto): the route, the parameter
// and payee rows and the form's methods. The finance parameters of the title's company are read
// again for each title (its delivery receipt may have changed them) into financeiro, which the
// caller keeps while the slip is laid out.
ContextoMontagemBoleto ContextoLaser(RotaBoleto rota, platform::db::DataSet& boleto, platform::db::DataSet& parametros,
                                     platform::db::DataSet& cedente, std::unique_ptr<platform::db::Sql>& financeiro,
                                     const QString& metodoFaturamento, const QString& calculoMora, const QString& calculoMulta);

// The eight instruction lines: the observation cut at its full stops when it has text, else the
// first eight instructions; each up to 70 characters.
QStringList LinhasInstrucaoBoleto(const QString& observacaoSubstituida, const QStringList& instrucoes);

// The whole assembly of the title at the service's current row: slip number (committed at
// once), range warning (avisoFaixa, given the bank and account), the fields, the approval check
// (its under-review warning once per run through avisoHomologacao) and, when the account asks
// for it, the PIX charge at the bank (its failure ends the title; the number stays taken). Ends
// with the slip's PDF. A title of an account of the COM slip server is printed through that
// route instead, after its number and range warning, and comes back marked so; the route's
// stopping failures are ErroCobreBemX (in the receivables mode without the trailing blank).
BoletoMontado MontaBoleto(TF_eDocImpressaoBoleto& servico, const ContextoMontagemBoleto& contexto, platform::boleto::Titulo& titulo,
                          const std::function<void(const QVariant&, const QVariant&)>& avisoFaixa, bool* avisoHomologacao);

}  // namespace slips

#pragma once
// The check of a slip configuration against its approved version. While an account and
// collection kind are under review every slip stores the enciphered fingerprint of the
// configuration it used (with a history row); once approved, every slip compares the current
// configuration with the stored fingerprint and writes each changed setting into the session's
// own divergence rows. The statements run on the shared session without a transaction of their
// own; database errors pass on to the caller.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform::db {
class DataSet;
}

namespace slips {

struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;  // 0: none loaded
    QVariant Homologado;               // "0" under review, empty not yet marked, else approved
    QString Chave_boleto, Data_chave_boleto, Usuario_chave_boleto, Versao_chave_boleto, Descricao_conta;
    double Sequencial_titulo_receber = 0, Id_especie_cobranca = 0, sequencial_conta_corrente = 0;
};
extern THomologacaoBoleto HomologacaoBoletoAtual;

// What the check reads of the slip generation: the slip query on the title's row, the finance
// and sales parameter rows of the company (either may be absent), the slip observation, the
// agency post and the six agency values joined by "|".
struct FonteHomologacaoBoleto {
    platform::db::DataSet* Boleto = nullptr;
    platform::db::DataSet* ParametrosFinanceiro = nullptr;
    platform::db::DataSet* Parametros = nullptr;
    QString ObservacaoBoleto, PostoAgencia, DadosAgenciaBoleto;
    // A run's flag: the under-review warning shows only while it is false, then sets it.
    bool* AvisoHomologacaoExibido = nullptr;
};

// The labels of the 58 items of the configuration text, in their order.
const QStringList& CamposHomologacao();

void ValidaChaveHomologacaoBoleto(const FonteHomologacaoBoleto& fonte);
// Whether the session's last check found divergences.
bool ExisteDivergenciaHomologacao();

QString MontaChaveHomologacaoBoleto(platform::db::DataSet& boleto, platform::db::DataSet* financeiro,
                                    platform::db::DataSet* parametros, const QString& observacao, const QString& postoAgencia,
                                    const QString& dadosAgencia);
void CarregaHomologacaoBoleto(THomologacaoBoleto& h, const QVariant& conta, const QVariant& especie);
void LimpaHomologacaoBoleto();
// Empties the session's own divergence rows.
void LimpaDivergenciaHomologacao();
void ComparaChaveHomologacaoBoleto(const QString& chaveAtual);
void GravaChaveHomologacaoBoleto(const QString& novaChave);
void ComparaCamposHomologacao(const QStringList& armazenados, const QStringList& atuais);
void GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo);

}  // namespace slips

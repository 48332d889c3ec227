#pragma once
// The records and enumerations that both e-document panels (in-process issuing and the document
// server) and their callers share, declared once.
#include <QString>
#include <QStringList>

namespace edoc {

// The record of one NF-e handed between the panel and its caller.
struct TNFe {
    long long id_nota = 0;
    QStringList NFe;  // the TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The work record of one CT-e of a send.
struct TCTe {
    long long id_cte = 0;
    QStringList CTe;  // the TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The work record of one manifest of a send.
struct TMDFe {
    long long id_mdfe = 0;
    QStringList MDFe;  // the TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

// How a coupon goes out: as NFC-e, as NF-e or as CF-e SAT.
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// Who calls the coupon operations; it decides when the coupon log is written.
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

// Which parameter query and connection the coupon operations use; both reach the shared
// connection.
enum class TTipoConexao { tcBDE, tcDBE };

// The coupon record of the panels; the SAT client reads id_NFCe and fills NFCe (the TX2 lines).
struct TNFCe {
    long long id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

// The NFC-e side's service state as the point of sale reads it.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};

// The emission mode chosen in the panel (codigo 1 Normal, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS).
struct TFormaEmissao {
    short codigo = 0;
    QString descricao;
    QString MotivoContingencia;
};

}  // namespace edoc

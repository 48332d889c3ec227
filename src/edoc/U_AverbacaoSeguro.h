#pragma once
// The cargo-insurance endorsement of a CT-e whose insurance is its issuer's: the stored XML and
// the insurer's web-service account are read, the XML goes to the insurer's endorsement service
// and its answer is read into a record. Nothing here writes the database: the panels log the
// outcome and store it on the CT-e's insurance row.
#include <QString>

namespace edoc {

enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// What is sent. retorno: 1 the insurer uses the web service, 0 an insurer row without it, -1 no
// row qualifies.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario, senha, codAtm;
    QString xmlCte, xmlCteCancel;
    short retorno = -1;
};

// The insurer's answer; texts empty unless the answer carries them.
struct TXMLAverbacao {
    QString XML;
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trErroAverbacao;
};

// tipo 0 endorses the CT-e, 1 its cancellation (the same operation, the cancellation event's XML;
// an empty text when none is stored). No call for a CT-e without a qualifying insurance row
// (trNaoPossuiSeguradora) or whose insurer is not served (trNaoUtilizaWebService). A fault of the
// service, a transport error and an answer that is not XML are raised; the insurer's login and
// password never appear in their texts.
TXMLAverbacao EnviaAverbacaoCTe(int tipo, long long id_cte);

// The first insurance row of a normal CT-e (tipo_cte 0) whose insurance is the issuer's
// (responsavel_seguro 4) and whose endorsement is not cancelled (a missing state counts as "P").
TEnvioAverbacao CarregaEnvioAverbacao(long long id_cte);

// The answer read: classified on the text in capitals ("<AVERBADO>", else "<TESTE>", else a
// refusal), the nodes read by their exact names in capitals; a refusal with code "001" counts as
// endorsed, with the protocol of its error detail. Raises rtl::Exception when the text is not one
// well-formed XML document.
TXMLAverbacao LeRetornoAverbacao(const QString& resposta);

}  // namespace edoc

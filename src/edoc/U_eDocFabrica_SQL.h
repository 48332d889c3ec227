#pragma once
// The statement of the e-document factory.

namespace edoc {

// The company's e-document parameters, with its state's time zone; the delimiter and the document
// server's address ride along for the in-process panel.
inline constexpr char ParametrosEDoc_SQL[] =
    "SELECT e.uf AS \"UF\", velmo.so_numero(e.cgc) AS \"CNPJ\","
    " p.arquivo_servidores_hom AS \"ArquivoServidoresHom\", p.arquivo_servidores_prod AS \"ArquivoServidoresProd\","
    " p.diretorio_esquemas AS \"DiretorioEsquemas\", p.diretorio_templates AS \"DiretorioTemplates\","
    " p.diretorio_log AS \"DiretorioLog\", p.diretorio_xml_dest AS \"Destinatario\","
    " p.tipo_certificado AS \"TipoCertificado\", p.caminho_certificado AS \"CaminhoCertificado\","
    " p.senha_certificado AS \"SenhaCertificado\", p.identificacao_ambiente_nfe AS \"Ambiente\","
    " p.mensageiro AS \"MENSAGEIRO\", es.fuso_horario AS \"FUSO_HORARIO\", p.arquivo_logo AS \"ARQUIVO_LOGO\","
    " p.edoc_delimitador, p.edoc_host, p.edoc_porta"
    " FROM velmo_nfe.parametros p"
    " JOIN velmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"
    " LEFT JOIN velmo_mat.estado es ON es.uf = e.uf"
    " WHERE p.codigo_empresa = :P_CODIGO_EMPRESA";

}  // namespace edoc

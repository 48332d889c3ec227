/*
 * Two queries prepare the access-key check: one reads the switch that turns it on, the other the
 * server parameters. Both use the session's company when :CODIGO_EMPRESA is null.
 */
#include "purchase/ChaveAcessoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// max() over no rows is null, so a company without parameters still yields one row, with 0.
const char ConsultaChaveAcessoSefaz_SQL[] =
    "SELECT COALESCE(max(p.consulta_chave_acesso_sefaz), 0) FROM velmo_mat.nota_entrada_parametros p "
    "WHERE p.codigo_empresa = COALESCE(CAST(:CODIGO_EMPRESA AS numeric), velmo.pkg_velmo__get_empresa())";

// The LEFT JOINs keep the company's row when its parameters or state are absent; those columns are
// then null.
const char Q_ParametrosEDoc_ChaveAcesso_SQL[] = R"(
SELECT p.xml_usuario, p.xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_serie_scan, p.edoc_motivos_contingencia,
       p.edoc_delimitador, regexp_replace(COALESCE(e.cgc, ''), '[^0-9]', '', 'g') AS cnpj, p.identificacao_ambiente_nfe,
       es.fuso_horario
  FROM velmo_fis.empresa e
  LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = e.codigo_empresa
  LEFT JOIN velmo_mat.estado es ON es.uf = e.uf
 WHERE e.codigo_empresa = COALESCE(CAST(:CODIGO_EMPRESA AS numeric), velmo.pkg_velmo__get_empresa()))";

VELMO_SQL_CATALOG(ChaveAcessoNotaEntrada, ConsultaChaveAcessoSefaz_SQL);
VELMO_SQL_CATALOG(ChaveAcessoNotaEntrada, Q_ParametrosEDoc_ChaveAcesso_SQL);

}  // namespace purchase

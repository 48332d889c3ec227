#include "printing/MotorNotaSaidaPedido_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The order is the note's own, its load the order's; the carrier the note's (outer).
const char Notas_Gelmaro_SQL[] =
    "SELECT /*PRG#6466*/ nota_saida.sequencial_nota_saida, nota_saida.nota_saida, nota_saida.situacao, nota_saida.codigo_empresa, "
    "nota_saida.sequencial_pedido, nota_saida.data_saida, nota_saida.data_emissao, nota_saida.total_produtos, nota_saida.valor_total, "
    "nota_saida.observacoes, nota_saida.desconto, nota_saida.valor_frete AS frete, nota_saida.despesas_acessorias, "
    "nota_saida.observacoes_corpo, nota_saida.observacoes_adicionais, nota_saida.quantidade_volumes, nota_saida.especie_volumes, "
    "nota_saida.marca, CAST(CASE WHEN nota_saida.tipo_frete = 'C' THEN '1' ELSE '2' END AS varchar(1)) AS tipo_frete, "
    "nota_saida.peso_bruto, nota_saida.peso_liquido, "
    "cli.razao_social AS razao_social_cliente, CAST(cli.endereco || ' ' || cli.numero AS varchar(130)) AS endereco_cliente, "
    "cli.bairro AS bairro_cliente, cli.cgc AS cgc_cliente, cli.inscricao_estadual AS inscricao_estadual_cliente, "
    "cli.telefone AS fone_cliente, cic.descricao AS cidade_cliente, cli.cep AS cep_cliente, cli.tipo_pessoa, cli.uf AS uf_cliente, "
    "cli.suframa, nota_saida.sequencial_transportadora, "
    "CAST(CASE WHEN nota_saida.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE tra.razao_social END AS varchar(100)) "
    " AS razao_social_transportadora, CAST(tra.endereco || ' ' || COALESCE(tra.numero, '') AS varchar(130)) AS endereco_transportadora, "
    "tra.bairro AS bairro_transportadora, cit.descricao AS cidade_transportadora, cit.uf AS uf_transportadora, "
    "tra.cgc AS cgc_transportadora, tra.inscricao_estadual AS inscricao_estadual_transp, "
    "ped.pedido_cliente, ped.observacao_nota, ped.desconto_especial, rom.placa_veiculo, "
    "velmo_ven.codigo_natureza(nota_saida.sequencial_nota_saida) AS codigo_natureza_operacao, "
    "velmo_ven.descricao_natureza(nota_saida.sequencial_nota_saida) AS descricao_natureza_operacao, "
    "velmo_fis.aliquota_icms(nota_saida.sequencial_nota_saida) AS aliquota_icms, "
    "velmo_fis.base_icms(nota_saida.sequencial_nota_saida) AS base_icms, "
    "velmo_fis.valor_icms(nota_saida.sequencial_nota_saida) AS imposto_icms, "
    "velmo_fis.valor_ipi(nota_saida.sequencial_nota_saida) AS valor_total_ipi "
    "FROM velmo_mat.nota_saida "
    "JOIN velmo_fin.cliente cli ON cli.codigo_cliente = nota_saida.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cic ON cic.id_cidade = cli.codigo_cidade "
    "JOIN velmo_ven.pedido ped ON ped.sequencial_pedido = nota_saida.sequencial_pedido "
    "LEFT JOIN velmo_ven.transportadora tra ON tra.sequencial_transportadora = nota_saida.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cidade cit ON cit.id_cidade = tra.codigo_cidade "
    "LEFT JOIN velmo_ven.romaneio rom ON rom.sequencial_romaneio = ped.sequencial_romaneio "
    "WHERE nota_saida.sequencial_nota_saida = ANY (CAST(:lista_notas AS numeric[])) "
    "ORDER BY nota_saida.nota_saida";
const char Entidade_Transportadora_SQL[] =
    "SELECT /*PRG#6466*/ e.tipo_entidade, e.cpf_cnpj FROM velmo_ven.entidade e JOIN velmo_ven.transportadora t "
    "ON e.id_entidade = t.id_entidade WHERE t.sequencial_transportadora = CAST(:sequencial_transp AS numeric)";
const char Marca_Nota_Situacao_SQL[] =
    "UPDATE /*PRG#6466*/ velmo_mat.nota_saida SET situacao = 'I' "
    "WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";
const char Marca_Nota_Formulario_SQL[] =
    "UPDATE /*PRG#6466*/ velmo_mat.nota_saida SET situacao = 'I', serie = 'U' "
    "WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";

VELMO_SQL_CATALOG(MotorNotaSaida, Notas_Gelmaro_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Entidade_Transportadora_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Situacao_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Formulario_SQL);

}  // namespace printing

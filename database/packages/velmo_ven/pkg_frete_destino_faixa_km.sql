-- The freight calculation a load's carrier has for the load's company: the transshipment one for
-- a transshipment load or a load that has one, the usual one otherwise; null without either.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_frete_destino_faixa_km__calculo_frete_romaneio(p_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(r.transbordo_carga, 0) = 1 OR COALESCE(r.possui_romaneio_transbordo, 0) = 1
              THEN t.id_calculo_transbordo ELSE t.id_calculo_frete END
    FROM velmo_ven.romaneio r
    JOIN velmo_ven.transportadora_frete_venda t
      ON t.codigo_empresa = r.codigo_empresa AND t.sequencial_transportadora = r.sequencial_transportadora
   WHERE r.sequencial_romaneio = p_romaneio
$$;

-- The trip's kilometres: the route planner's when not 0, else the distance of the load's sector.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_frete_destino_faixa_km__distancia_romaneio(p_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(r.km_total_viagem_roteirizacao, 0), s.distancia_km, 0)
    FROM velmo_ven.romaneio r
    LEFT JOIN velmo_ven.setor_entrega s ON s.id_setor_entrega = r.id_setor_entrega
   WHERE r.sequencial_romaneio = p_romaneio
$$;

-- 1 when the price table of the load's freight calculation is a km-band tariff, else 0.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_frete_destino_faixa_km__tipo_calculo_tabela_frete(p_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT d.tipo_calculo_frete
                     FROM velmo_ven.calculo_frete c
                     JOIN velmo_ven.preco_frete_destino d ON d.id_preco_frete_destino = c.id_preco_frete_destino
                    WHERE c.id_calculo_frete = velmo_ven.pkg_frete_destino_faixa_km__calculo_frete_romaneio(p_romaneio)), 0)
$$;

-- The load's freight from the km-band tariff: the tariff of the band of the trip's distance for
-- the fleet type of the load's vehicle and the load's sector (or the table's item without a
-- sector); 0 when the table is no tariff or no band holds the distance.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_frete_destino_faixa_km__valor_frete_romaneio(p_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((
    SELECT v.valor_tarifa
      FROM velmo_ven.romaneio r
      JOIN velmo_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo
      JOIN velmo_ven.calculo_frete c ON c.id_calculo_frete = velmo_ven.pkg_frete_destino_faixa_km__calculo_frete_romaneio(r.sequencial_romaneio)
      JOIN velmo_ven.v_frete_destino_faixa_km v ON v.id_preco_frete_destino = c.id_preco_frete_destino AND v.codigo_tipo = e.codigo_tipo
     WHERE r.sequencial_romaneio = p_romaneio
       AND (v.id_setor_entrega = r.id_setor_entrega OR v.id_setor_entrega IS NULL)
       AND velmo_ven.pkg_frete_destino_faixa_km__distancia_romaneio(p_romaneio) BETWEEN v.distancia_inicial AND v.distancia_km_viagem
     ORDER BY v.id_setor_entrega NULLS LAST, v.distancia_inicial
     LIMIT 1), 0)
$$;
